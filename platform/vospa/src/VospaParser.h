// The reader of script code: turns a text into the parsed form of VospaAst.h, or reports the
// first syntax error with its place.
#pragma once

#include "VospaAst.h"

#include <memory>
#include <string>
#include <string_view>

namespace vospa {

struct SyntaxError {
  std::string detail;  // the part after "Syntaxfehler: "
  SourcePos pos;
};

// The code of one load. Throws SyntaxError.
std::shared_ptr<Unit> ParseUnit(std::string_view code);
// One expression, the whole text. Throws SyntaxError.
ExprPtr ParseExpression(std::string_view text);

}  // namespace vospa
