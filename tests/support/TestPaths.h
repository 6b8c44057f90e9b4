#pragma once
// Paths of fixture files for tests; each test binary is built with the
// fixture folder of its own test directory.
#include <string>

inline std::string FixturePath(const std::string& name) { return std::string(TARVEL_FIXTURES) + "/" + name; }
inline std::string SourcePath(const std::string& rel) { return std::string(TARVEL_SOURCE_DIR) + "/" + rel; }
