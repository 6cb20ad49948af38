/*
 * Checks the address parser with one table of accepted addresses and one list of refused ones. The
 * accepted cases cover default and explicit ports, user data, upper-case schemes and the escaping
 * of blanks and backslashes.
 */
#include "afxinet.h"

#include <gtest/gtest.h>

TEST(AfxParseURLTest, SplitsAddressesOfTheKnownServices) {
  struct Case {
    const char* url;
    DWORD service;
    const char* server;
    const char* object;
    INTERNET_PORT port;
  } cases[] = {
      {"http://www.example.de/a/b.txt", AFX_INET_SERVICE_HTTP, "www.example.de", "/a/b.txt", 80},
      {"HTTP://127.0.0.1:8080", AFX_INET_SERVICE_HTTP, "127.0.0.1", "/", 8080},
      {"ftp://user:pw@ftp.example.de/pub/x y.dat", AFX_INET_SERVICE_FTP, "ftp.example.de", "/pub/x%20y.dat", 21},
      {"ftp://host\\dir\\file.dat", AFX_INET_SERVICE_FTP, "host", "/dir%5Cfile.dat", 21},
      {"https://host/q?x=1", AFX_INET_SERVICE_HTTPS, "host", "/q?x=1", 443},
      {"http://host?x=1", AFX_INET_SERVICE_HTTP, "host", "/?x=1", 80},
  };
  for (const Case& c : cases) {
    DWORD service = 0;
    CString server, object;
    INTERNET_PORT port = 0;
    // The assertion stops at the first refused address, as comparing its outputs would say nothing
    // more.
    ASSERT_TRUE(AfxParseURL(c.url, service, server, object, port)) << c.url;
    EXPECT_EQ(service, c.service) << c.url;
    EXPECT_EQ(server, c.server) << c.url;
    EXPECT_EQ(object, c.object) << c.url;
    EXPECT_EQ(port, c.port) << c.url;
  }
}

TEST(AfxParseURLTest, RefusesWhatIsNoAddress) {
  for (const char* url : {"", "C:\\temp\\a.dat", " http://host/a", "www.example.de", "gopherx://h/a",
                          "http:///a", "http://host:0/a", "http://host:99999/a", "http://host:8x/a"}) {
    // The outputs start with other values, so the test notices if a refusal fails to clear them.
    DWORD service = 7;
    CString server = "s", object = "o";
    INTERNET_PORT port = 9;
    EXPECT_FALSE(AfxParseURL(url, service, server, object, port)) << url;
    EXPECT_TRUE(server.IsEmpty());
    EXPECT_TRUE(object.IsEmpty());
    EXPECT_EQ(port, 0);
  }
}
