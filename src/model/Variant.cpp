#include "model/Variant.h"

#include "platform/NumberText.h"

namespace tarvel {

double Variant::Num() const {
  switch (kind_) {
    case Kind::Number: return num_;
    case Kind::Text: return Val(text_);
    case Kind::Empty: break;
  }
  return 0.0;
}

std::string Variant::Str() const {
  switch (kind_) {
    case Kind::Number: return PlainNumber(num_);
    case Kind::Text: return text_;
    case Kind::Empty: break;
  }
  return {};
}

}  // namespace tarvel
