// Test support of the calculation library's refusals: the text of the C1Exception a call
// throws.
#pragma once

#include "C1Exception.h"

#include <string>

// the message of the C1Exception f throws, or "no exception"
inline std::string Thrown(auto f)
{
  try {
    f();
  } catch (const C1Exception& e) {
    return std::string(e.m_sText);
  }
  return "no exception";
}
