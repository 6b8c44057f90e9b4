// Linked into every target: each runs in a scratch folder of its own, since
// the readers and writers work in the current directory.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  tarvel::fuzz::EnterScratchFolder(argc, argv);
  return 0;
}
