#pragma once
// Starting another program: a written file is opened in the application the
// desktop has for it. The path goes to the desktop as one argument, through
// no shell, and the caller does not wait for the program.
#include <string>
#include <vector>

namespace tarvel {

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Opens the file at an absolute path; false when nothing could be started.
  virtual bool OpenDocument(const std::string& absolutePath) = 0;
};

// Remembers what it was asked to open, for tests.
class RecordingProgramStarter : public ProgramStarter {
 public:
  bool OpenDocument(const std::string& absolutePath) override {
    opened.push_back(absolutePath);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace tarvel
