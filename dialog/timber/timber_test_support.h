// Test set-up of the timber-connection tests: the material catalogue over the shipped standard
// database and the tests' own user database.
#pragma once

#include "CMateHandler.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <string>

class TimberMaterials : public testing::Test
{
protected:
  TimberMaterials()
      : m_standard("KINDRA_STANDARD_DB", (std::string(OSTREL_BUILD_ROOT) + "/materials/standard.xml").c_str()),
        m_user("KINDRA_USER_DB", (std::string(OSTREL_TESTDATA) + "/user_materials.xml").c_str())
  {
    Reopen();
  }
  ~TimberMaterials() override { Reopen(); }
  static void Reopen()
  {
    CMateHandler& h = GetMateHandler();
    h.OpenStandardDb(0);
    h.OpenUserDb(0);
    h.OpenStandardDb(1);
    h.OpenUserDb(1);
  }
  ScopedEnv m_standard;
  ScopedEnv m_user;
};
