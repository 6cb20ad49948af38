#include "toolbox_url.h"

#include "ostrel_test_support.h"
#include "transfer_test_servers.h"

#include <gtest/gtest.h>

#include <filesystem>

using transfer_test::FtpServer;
using transfer_test::HttpServer;

namespace
{
// Every transfer test goes straight to the local servers, whatever proxy the machine names.
struct Transfers : ::testing::Test
{
  Transfers() : httpProxy("http_proxy", nullptr), httpProxyUpper("HTTP_PROXY", nullptr), ftpProxy("ftp_proxy", nullptr),
                allProxy("ALL_PROXY", nullptr), allProxyLower("all_proxy", nullptr), noProxy("no_proxy", "127.0.0.1")
  {
  }
  // Held as members so that the settings last as long as the test object and cover the whole test
  // body.
  ScopedEnv httpProxy, httpProxyUpper, ftpProxy, allProxy, allProxyLower, noProxy;
  TempFolder dir;
};

const char kSnow[] = "\"Bayern\" \"Landkreis Passau\" \"x\" \"Passau\" \"2\"\n";
}

TEST_F(Transfers, AnHttpDownloadCreatesTheFoldersAndStoresTheFile)
{
  HttpServer server(std::map<std::string, std::string>{{"/daten/schnee.dat", kSnow}, {"/alt", "REDIRECT /daten/schnee.dat"}});
  // The port stays 0 when the server could not listen; stopping here avoids a row of misleading
  // transfer failures.
  ASSERT_GT(server.Port(), 0);
  // The test creates neither "neu" nor "unter", so the download has to make both levels.
  const std::string target = dir / "neu/unter/schnee.dat";
  EXPECT_TRUE(HttpDownloadFile(server.Url("/daten/schnee.dat").c_str(), target.c_str()));
  EXPECT_EQ(dir.Read("neu/unter/schnee.dat"), kSnow);
  // Through DownloadFromUrl, with a redirection on the server.
  EXPECT_TRUE(DownloadFromUrl(server.Url("/alt").c_str(), (dir / "b.dat").c_str(), "", "", FALSE));
  EXPECT_EQ(dir.Read("b.dat"), kSnow);
  // The first entry is the direct download; "/alt" and the second "/daten/schnee.dat" are the
  // redirected one. The exact list also shows that no request was repeated.
  EXPECT_EQ(server.Paths(), (std::vector<std::string>{"/daten/schnee.dat", "/alt", "/daten/schnee.dat"}));
  // No temporary file stays behind.
  int files = 0;
  // Only the target's own folder is searched, since the temporary file is written beside the
  // target. The one file expected is the target itself.
  for (const auto& e : std::filesystem::directory_iterator(dir / "neu/unter"))
    files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

TEST_F(Transfers, AnErrorStatusFailsAndLeavesNoFile)
{
  // The map has no "/gibtsnicht.dat", so that request gets a 404 with an HTML body, which must not
  // end up in the target. The redirection names a local file, which a client following it could
  // read without any server.
  HttpServer server(std::map<std::string, std::string>{{"/redirect-away", "REDIRECT file:///etc/hostname"}});
  const std::string target = dir / "fehlt.dat";
  EXPECT_FALSE(HttpDownloadFile(server.Url("/gibtsnicht.dat").c_str(), target.c_str()));
  EXPECT_FALSE(std::filesystem::exists(target));
  // An older file of that name stays as it was.
  dir.Write("alt.dat", "alter Inhalt");
  EXPECT_FALSE(DownloadFromUrl(server.Url("/gibtsnicht.dat").c_str(), (dir / "alt.dat").c_str(), "", "", FALSE));
  EXPECT_EQ(dir.Read("alt.dat"), "alter Inhalt");
  // A server cannot redirect the download to another kind of address.
  EXPECT_FALSE(HttpDownloadFile(server.Url("/redirect-away").c_str(), target.c_str()));
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(Transfers, AddressesOfTheWrongKindFailBeforeAnyConnection)
{
  HttpServer server(std::map<std::string, std::string>{{"/a.dat", "a"}});
  const std::string target = dir / "a.dat";
  // Carries the HTTP server's port, so a connection made by mistake would reach this server. Even
  // one that sends nothing adds an empty path to Paths() once it closes.
  const std::string ftpUrl = "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/a.dat";
  EXPECT_FALSE(FtpDownloadFile(server.Url("/a.dat").c_str(), target.c_str(), "", "", FALSE));
  EXPECT_FALSE(FtpDownloadByStream(server.Url("/a.dat").c_str(), target.c_str(), "", "", FALSE));
  EXPECT_FALSE(HttpDownloadFile(ftpUrl.c_str(), target.c_str()));
  // This address and the next are turned down by DownloadFromUrl itself: neither is FTP or HTTP,
  // so no transfer function is called.
  EXPECT_FALSE(DownloadFromUrl("C:\\temp\\a.dat", target.c_str(), "", "", FALSE));
  EXPECT_FALSE(DownloadFromUrl("gopher://127.0.0.1/a.dat", target.c_str(), "", "", FALSE));
  EXPECT_FALSE(UploadFileFtp(target.c_str(), server.Url("/a.dat").c_str(), "", "", FALSE));
  EXPECT_TRUE(server.Paths().empty());
  EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(Transfers, AnUnreachableServerFails)
{
  int port = 0;
  // Listening and closing again yields a port number that was free a moment ago, so the connection
  // is refused instead of waiting for a time-out.
  const int fd = transfer_test::Listen(port);
  ASSERT_GE(fd, 0);
  ::close(fd);  // nobody listens on this port any more
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/a.dat";
  EXPECT_FALSE(HttpDownloadFile(url.c_str(), (dir / "a.dat").c_str()));
  EXPECT_FALSE(std::filesystem::exists(dir / "a.dat"));
}

TEST_F(Transfers, FtpDownloadsWithAndWithoutLogin)
{
  TempFolder served;
  std::filesystem::create_directories(served / "pub");
  served.Write("pub/wind zonen.dat", "\"Bremen\" \"Bremen\" \"x\" \"Bremen\" \"4\"\n");
  {
    // With an empty user the server accepts only the name "anonymous", so the client has to supply
    // that name for its empty login.
    FtpServer server(served.Path(), "", "");
    EXPECT_TRUE(FtpDownloadFile(server.Url("/pub/wind zonen.dat").c_str(), (dir / "w1.dat").c_str(), "", "", FALSE));
    EXPECT_EQ(dir.Read("w1.dat"), served.Read("pub/wind zonen.dat"));
    const auto commands = server.Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "TYPE I"), commands.end());
    // The bare file name, without "/pub", shows that the client changed into the folder before
    // asking for the file.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "RETR wind zonen.dat"), commands.end());
  }
  {
    FtpServer server(served.Path(), "statiker", "geheim");
    // The server does not decode "%20", so the client must send the name with a real blank. The
    // server acknowledges text mode but sends the bytes as stored, so the content still matches.
    EXPECT_TRUE(FtpDownloadByStream(server.Url("/pub/wind%20zonen.dat").c_str(), (dir / "w2.dat").c_str(),
                                    "statiker", "geheim", TRUE));
    EXPECT_EQ(dir.Read("w2.dat"), served.Read("pub/wind zonen.dat"));
    const auto commands = server.Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "USER statiker"), commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), "TYPE A"), commands.end());
    // A refused login and a missing file fail without a file.
    EXPECT_FALSE(FtpDownloadFile(server.Url("/pub/wind zonen.dat").c_str(), (dir / "w3.dat").c_str(), "statiker",
                                 "falsch", FALSE));
    EXPECT_FALSE(DownloadFromUrl(server.Url("/pub/fehlt.dat").c_str(), (dir / "w4.dat").c_str(), "statiker", "geheim",
                                 FALSE));
    EXPECT_FALSE(std::filesystem::exists(dir / "w3.dat"));
    EXPECT_FALSE(std::filesystem::exists(dir / "w4.dat"));
  }
}

TEST_F(Transfers, FtpUploadCreatesTheRemoteFolders)
{
  TempFolder served;
  dir.Write("ergebnis.rtf", "{\\rtf1 Ergebnis}");
  FtpServer server(served.Path(), "statiker", "geheim");
  // The served folder starts empty. The backslash counts as a separator, so "eingang" and "2024"
  // must both be created, one MKD for each level because the server makes a single folder per
  // command.
  EXPECT_TRUE(UploadFileFtp((dir / "ergebnis.rtf").c_str(), server.Url("/eingang/2024\\ergebnis.rtf").c_str(), "statiker",
                            "geheim", FALSE));
  EXPECT_EQ(served.Read("eingang/2024/ergebnis.rtf"), "{\\rtf1 Ergebnis}");
  // A refused login, a missing local file and an address that cannot be parsed fail.
  EXPECT_FALSE(UploadFileFtp((dir / "ergebnis.rtf").c_str(), server.Url("/eingang/b.rtf").c_str(), "statiker", "nein",
                             FALSE));
  EXPECT_FALSE(UploadFileFtp((dir / "fehlt.rtf").c_str(), server.Url("/eingang/c.rtf").c_str(), "statiker", "geheim",
                             FALSE));
  EXPECT_FALSE(UploadFileFtp((dir / "ergebnis.rtf").c_str(), "kein Server", "statiker", "geheim", FALSE));
  EXPECT_FALSE(UploadFileFtp((dir / "ergebnis.rtf").c_str(), "", "", "", FALSE));
  EXPECT_FALSE(std::filesystem::exists(served / "eingang/b.rtf"));
}
