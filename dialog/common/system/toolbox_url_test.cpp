/*
 * Checks the two address functions with tables of input and expected text, without any network
 * access. Each row is compared exactly, and the input is printed with a failure to show which row
 * it was.
 */
#include "toolbox_url.h"

#include <gtest/gtest.h>

// Ports 8080 and 2121 stay while 80 disappears for HTTP. A server without a path gains "/", and
// the server name keeps its upper and lower case.
TEST(NormalizeUrlTest, AddressesTypedByAUser)
{
  struct Case
  {
    const char* typed;
    const char* normal;
  } cases[] = {
      {"www.example.de\\daten\\schnee.dat", "http://www.example.de/daten/schnee.dat"},
      {"WwW.Example.de", "http://WwW.Example.de/"},
      {"ftp.example.de/pub/a b.dat", "ftp://ftp.example.de/pub/a b.dat"},
      {"FTP.example.de", "ftp://FTP.example.de/"},
      {"http://host:8080/a%20b/c", "http://host:8080/a b/c"},
      {"http://host:80/x", "http://host/x"},
      {"ftp://host:2121/x", "ftp://host:2121/x"},
      {"ftp://host/dir%5Cfile.dat", "ftp://host/dir/file.dat"},
      // Not an address: passes with its backslashes turned and its leading blanks removed.
      {"  www.example.de\\x", "www.example.de/x"},
      {"C:\\temp\\a.dat", "C:/temp/a.dat"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NormalizeUrl(c.typed), c.normal) << c.typed;
}

TEST(GetUrlPathTest, ThePathOfAnAddressOrTheTextItself)
{
  struct Case
  {
    const char* text;
    const char* path;
  } cases[] = {
      {"http://www.example.de/daten/schnee.dat", "/daten/schnee.dat"},
      {"ftp://host/pub/a b.dat", "/pub/a b.dat"},
      {"ftp://host\\pub\\x.dat", "/pub\\x.dat"},
      {"http://host", "/"},
      {"C:\\temp\\a.dat", "C:\\temp\\a.dat"},
      {"C:\\\\temp\\\\a.dat", "C:\\temp\\a.dat"},
      {"   /tmp/a%20b.dat", "/tmp/a b.dat"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetUrlPath(c.text), c.path) << c.text;
}
