#pragma once
// The desktop's side of starting programs, and the busy pointer.
#include "platform/Programs.h"

namespace tarvel {

// Opens documents through the desktop's launcher, "xdg-open", or where there
// is none through Qt's desktop services. The launcher's answer is awaited for
// a moment only: one that finds no program for the file says so by its exit
// status at once, while one that runs the program itself (as it does outside
// a desktop session) is left running and counts as started.
class DesktopProgramStarter : public ProgramStarter {
 public:
  explicit DesktopProgramStarter(int answerMs = 1000) : answerMs_(answerMs) {}
  bool OpenDocument(const std::string& absolutePath) override;

 private:
  int answerMs_;
};

// The busy mouse pointer of the whole program, on or off.
void SetBusyPointer(bool busy);

}  // namespace tarvel
