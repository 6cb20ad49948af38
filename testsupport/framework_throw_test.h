// Test helper for framework exceptions, which are thrown as pointers and deleted by their handler.
#pragma once

#include <gtest/gtest.h>

// Expects the statement to throw a framework exception of the type (thrown as a pointer) and
// deletes it, as every handler of such an exception must.
#define EXPECT_THROWS_FRAMEWORK(statement, type)                             \
  do {                                                                       \
    bool caught_ = false;                                                    \
    try {                                                                    \
      statement;                                                             \
    } catch (type * e_) {                                                    \
      caught_ = true;                                                        \
      e_->Delete();                                                          \
    }                                                                        \
    EXPECT_TRUE(caught_) << #statement " did not throw " #type;              \
  } while (0)
