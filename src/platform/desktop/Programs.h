#pragma once
// The desktop's side of starting programs, and the busy pointer.
#include "platform/Programs.h"

namespace tarvel {

class DesktopProgramStarter : public ProgramStarter {
 public:
  bool OpenDocument(const std::string& absolutePath) override;
};

// The busy mouse pointer of the whole program, on or off.
void SetBusyPointer(bool busy);

}  // namespace tarvel
