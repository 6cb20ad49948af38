// Small HTTP and FTP servers on 127.0.0.1 for the transfer tests: each runs on a thread of its
// own on a free port, answers one connection at a time and stops when it goes.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace transfer_test
{
// A listening socket on 127.0.0.1 with a port of the system's choice.
inline int Listen(int& port)
{
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose; getsockname below writes the chosen port back into addr.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  // Once listen succeeds the system queues connections, so a client may connect before the server
  // thread gets to accept.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
  {
    ::close(fd);
    // port is left untouched on failure, which is why Port() of a server that could not start
    // stays 0.
    return -1;
  }
  port = ntohs(addr.sin_port);
  return fd;
}

// Waits up to the time for a connection; -1 when none came.
inline int AcceptWithin(int listener, int milliseconds)
{
  pollfd p{listener, POLLIN, 0};
  // Zero means the time ran out and a negative value an error; callers see -1 for both.
  if (::poll(&p, 1, milliseconds) <= 0)
    return -1;
  return ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
}

// send may take only part of the bytes, so the loop continues from where it stopped. A broken
// connection ends it silently.
inline void SendAll(int fd, const std::string& bytes)
{
  std::size_t sent = 0;
  while (sent < bytes.size())
  {
    // Without MSG_NOSIGNAL, a client that hung up early would raise SIGPIPE and could end the
    // whole test program.
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0)
      return;
    sent += static_cast<std::size_t>(n);
  }
}

// Collects bytes until the peer closes, which is how an FTP upload marks its end. An error ends it
// too and returns what has arrived so far.
inline std::string ReceiveAll(int fd)
{
  std::string bytes;
  char buffer[4096];
  for (;;)
  {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0)
      return bytes;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

// An HTTP server: paths with their bodies; any other path is answered 404 with an error page.
// A body "REDIRECT <location>" answers 302 to that location.
class HttpServer
{
public:
  explicit HttpServer(std::map<std::string, std::string> files) : m_files(std::move(files))
  {
    m_listener = Listen(m_port);
    // Started in the constructor body, when all members exist, because Run uses m_mutex and
    // m_paths, which are declared after m_thread.
    if (m_listener >= 0)
      m_thread = std::thread([this] { Run(); });
  }
  ~HttpServer()
  {
    // The order matters: set the flag, wait for the thread, then close the listener. Closed
    // earlier, the descriptor could still be in use by the thread's poll.
    m_stop = true;
    if (m_thread.joinable())
      m_thread.join();
    if (m_listener >= 0)
      ::close(m_listener);
  }
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  int Port() const { return m_port; }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
  std::vector<std::string> Paths()
  {
    // The server thread may be adding a path at this moment, so the caller gets a copy made under
    // the lock.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paths;
  }

private:
  void Run()
  {
    while (!m_stop)
    {
      // The short wait lets an idle server notice m_stop within about 50 ms.
      const int fd = AcceptWithin(m_listener, 50);
      if (fd < 0)
        continue;
      std::string request;
      char buffer[1024];
      // A request may arrive in pieces; the empty line ends its headers. If the client closes
      // first, the loop stops and an incomplete request is handled like any other, with an empty
      // path if nothing came.
      while (request.find("\r\n\r\n") == std::string::npos)
      {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
          break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      std::istringstream line(request);
      std::string method, path;
      // "GET /alt HTTP/1.1" gives the method "GET" and the path "/alt". The method is not examined
      // further.
      line >> method >> path;
      {
        // Recorded before the answer goes out, so a test that has received its answer finds the
        // path in Paths().
        std::lock_guard<std::mutex> lock(m_mutex);
        m_paths.push_back(path);
      }
      const auto it = m_files.find(path);
      std::string status = "200 OK", body, extra;
      if (it == m_files.end())
      {
        status = "404 Not Found";
        body = "<html><body>Die Seite gibt es nicht.</body></html>";
      }
      else if (it->second.rfind("REDIRECT ", 0) == 0)
      {
        // "REDIRECT " is 9 characters long, so substr(9) leaves the location: "REDIRECT
        // /daten/schnee.dat" yields "Location: /daten/schnee.dat". The body stays empty.
        status = "302 Found";
        extra = "Location: " + it->second.substr(9) + "\r\n";
      }
      else
        body = it->second;
      // Content-Length is the exact body size, and "Connection: close" announces that the socket
      // closes after this one answer.
      SendAll(fd, "HTTP/1.1 " + status + "\r\n" + extra + "Content-Length: " + std::to_string(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body);
      ::close(fd);
    }
  }

  std::map<std::string, std::string> m_files;
  int m_listener = -1;
  int m_port = 0;
  // Atomic because the destructor sets it while the server thread reads it.
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
  std::mutex m_mutex;
  std::vector<std::string> m_paths;
};

// An FTP server over a folder: one user with a password (an empty user takes "anonymous" with any
// password), passive data connections, CWD, MKD, SIZE, RETR and STOR.
class FtpServer
{
public:
  FtpServer(std::filesystem::path root, std::string user, std::string password)
      : m_root(std::move(root)), m_user(std::move(user)), m_password(std::move(password))
  {
    m_listener = Listen(m_port);
    if (m_listener >= 0)
      m_thread = std::thread([this] { Run(); });
  }
  ~FtpServer()
  {
    // Joining can take up to about 2 s here, because a session may be waiting for a command or a
    // data connection.
    m_stop = true;
    if (m_thread.joinable())
      m_thread.join();
    if (m_listener >= 0)
      ::close(m_listener);
  }
  FtpServer(const FtpServer&) = delete;
  FtpServer& operator=(const FtpServer&) = delete;

  int Port() const { return m_port; }
  std::string Url(const std::string& path) const { return "ftp://127.0.0.1:" + std::to_string(m_port) + path; }
  // The commands received, the password replaced by "***".
  std::vector<std::string> Commands()
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
  }

private:
  void Reply(int fd, const std::string& text) { SendAll(fd, text + "\r\n"); }

  void Record(const std::string& command)
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.push_back(command);
  }

  // With cwd "/pub" and name "a.dat" the path is "/pub/a.dat", and substr(1) makes it relative to
  // m_root. With its leading slash, the path would replace m_root instead of being appended.
  std::filesystem::path Resolve(const std::string& cwd, const std::string& name) const
  {
    const std::string path = !name.empty() && name[0] == '/' ? name : (cwd == "/" ? "/" : cwd + "/") + name;
    return m_root / path.substr(1);
  }

  void Run()
  {
    while (!m_stop)
    {
      const int fd = AcceptWithin(m_listener, 50);
      if (fd >= 0)
      {
        Session(fd);
        ::close(fd);
      }
    }
  }

  void Session(int fd)
  {
    Reply(fd, "220 Testserver bereit");
    std::string pending, user, cwd = "/";
    bool loggedIn = false;
    int passive = -1;
    // Holds a reference, so whichever return ends the session, the data listener open at that
    // moment is closed. -1 means there is none.
    struct CloseAtEnd
    {
      int& fd;
      ~CloseAtEnd()
      {
        if (fd >= 0)
          ::close(fd);
      }
    } closePassive{passive};
    char buffer[1024];
    for (;;)
    {
      std::size_t end;
      // One recv may bring half a command or several; what follows the first line end stays in
      // pending for the next round.
      while ((end = pending.find("\r\n")) == std::string::npos)
      {
        pollfd p{fd, POLLIN, 0};
        // Two seconds of silence end the session, so a client that stays connected without sending
        // cannot block the destructor for good.
        if (m_stop || ::poll(&p, 1, 2000) <= 0)
          return;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
          return;
        pending.append(buffer, static_cast<std::size_t>(n));
      }
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 2);
      const std::size_t space = line.find(' ');
      // Without a blank, as in "QUIT", space is npos and the whole line becomes the verb.
      const std::string verb = line.substr(0, space);
      const std::string arg = space == std::string::npos ? std::string() : line.substr(space + 1);
      Record(verb == "PASS" ? "PASS ***" : line);
      if (verb == "USER")
      {
        user = arg;
        Reply(fd, "331 Passwort bitte");
      }
      else if (verb == "PASS")
      {
        // For a server without a user the password is ignored; otherwise both name and password
        // must match exactly. A failed attempt also ends an earlier login.
        loggedIn = m_user.empty() ? user == "anonymous" : (user == m_user && arg == m_password);
        Reply(fd, loggedIn ? "230 Angemeldet" : "530 Anmeldung abgelehnt");
      }
      else if (verb == "QUIT")
      {
        Reply(fd, "221 Auf Wiedersehen");
        return;
      }
      else if (!loggedIn)
        Reply(fd, "530 Bitte anmelden");
      else if (verb == "PWD")
        Reply(fd, "257 \"" + cwd + "\"");
      else if (verb == "CWD")
      {
        std::string next = !arg.empty() && arg[0] == '/' ? arg : (cwd == "/" ? "/" : cwd + "/") + arg;
        // "/pub/" is stored as "/pub", so later joins do not double the slash; the size test keeps
        // the root "/" intact.
        if (next.size() > 1 && next.back() == '/')
          next.pop_back();
        if (std::filesystem::is_directory(m_root / next.substr(1)))
        {
          cwd = next;
          Reply(fd, "250 OK");
        }
        else
          Reply(fd, "550 Kein Verzeichnis");
      }
      else if (verb == "MKD")
      {
        std::error_code ec;
        // create_directory makes one level only and returns false for a folder that already
        // exists, so that case is answered with 550 as well.
        Reply(fd, std::filesystem::create_directory(Resolve(cwd, arg), ec) ? "257 angelegt" : "550 geht nicht");
      }
      else if (verb == "TYPE")
        Reply(fd, "200 Typ " + arg);
      else if (verb == "EPSV" || verb == "PASV")
      {
        // A repeated request replaces the unused listener, which would otherwise stay open.
        if (passive >= 0)
          ::close(passive);
        int port = 0;
        passive = Listen(port);
        // EPSV names the port as one number, PASV as two bytes: port 50000 is sent as "195,80",
        // since 195 * 256 + 80 = 50000.
        if (verb == "EPSV")
          Reply(fd, "229 Entering Extended Passive Mode (|||" + std::to_string(port) + "|)");
        else
          Reply(fd, "227 Entering Passive Mode (127,0,0,1," + std::to_string(port / 256) + "," +
                        std::to_string(port % 256) + ")");
      }
      else if (verb == "SIZE")
      {
        std::error_code ec;
        // The error_code form reports a missing file through ec instead of throwing on the server
        // thread.
        const auto size = std::filesystem::file_size(Resolve(cwd, arg), ec);
        Reply(fd, ec ? "550 Keine Datei" : "213 " + std::to_string(size));
      }
      else if (verb == "RETR" || verb == "STOR")
      {
        const std::filesystem::path path = Resolve(cwd, arg);
        // Refused before the 150 reply, so the client opens no transfer and the data listener
        // remains for the next command.
        if (verb == "RETR" && !std::filesystem::is_regular_file(path))
        {
          Reply(fd, "550 Keine Datei");
          continue;
        }
        Reply(fd, "150 Daten folgen");
        // A client may already have connected before this point; the listener's queue holds that
        // connection. Without a preceding EPSV or PASV there is nothing to accept and the answer
        // is 425.
        const int data = passive >= 0 ? AcceptWithin(passive, 2000) : -1;
        if (data < 0)
        {
          Reply(fd, "425 Keine Datenverbindung");
          continue;
        }
        if (verb == "RETR")
        {
          std::ifstream in(path, std::ios::binary);
          SendAll(data, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        }
        else
          std::ofstream(path, std::ios::binary) << ReceiveAll(data);
        ::close(data);
        ::close(passive);
        // Reset so that neither CloseAtEnd nor the next EPSV or PASV closes the old number again.
        // Each transfer therefore needs a new passive request.
        passive = -1;
        // Sent after the data socket is closed, because that close tells the client that the file
        // is complete.
        Reply(fd, "226 Fertig");
      }
      else
        Reply(fd, "502 Nicht unterstützt");
    }
  }

  std::filesystem::path m_root;
  std::string m_user;
  std::string m_password;
  int m_listener = -1;
  int m_port = 0;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
  // Guards m_commands, which the server thread fills while a test may be reading it through
  // Commands().
  std::mutex m_mutex;
  std::vector<std::string> m_commands;
};
}
