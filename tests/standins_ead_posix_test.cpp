// A signature whose write is cut short (the file may not grow past a limit,
// as on a full disk): the signing library answers 0 and the file is as it was,
// never with a torn EAD line. POSIX: the limit is a resource limit of a child.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "assinador.h"
#include "test_keys.h"
#include "testkit/testkit.h"

namespace zt {
namespace {

// geraEAD's answer in a child that may write at most `room` bytes past the file's end; -1 when the child failed.
int signWithRoom(const std::string& path, const std::string& modulus, const std::string& exponent, rlim_t room) {
  const pid_t child = ::fork();
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    const rlimit limit{room, room};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(100);
    ::_exit(geraEAD(path.c_str(), modulus.c_str(), exponent.c_str(), nullptr, 1));
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

using SignCutShort = LibraryTest;

TEST_F(SignCutShort, ACutWriteIsTakenBack) {
  const std::string text = kKey.privateText;
  const std::string modulus = text.substr(0, 256), exponent = text.substr(257, 256);
  const std::string body = crlf({"A2201608311Dinheiro                 1000000010000"}) + "U1";  // gets CR LF too
  const std::string path = nativePath(dir_ / "ZELTRA.txt");
  const struct {
    rlim_t room;  // file size the child may reach
    int answer;
    std::size_t size;  // of the file afterwards
  } cases[] = {
      {body.size() + 100, 0, body.size()},                // the EAD line is cut after 100 bytes
      {body.size() + 2, 0, body.size()},                  // only the CR LF fits
      {body.size() + 2 + 261, 1, body.size() + 2 + 261},  // room enough
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    writeFile(dir_ / "ZELTRA.txt", body);
    EXPECT_EQ(signWithRoom(path, modulus, exponent, c.room), c.answer);
    const std::string file = readFile(dir_ / "ZELTRA.txt");
    EXPECT_EQ(file.size(), c.size);
    EXPECT_TRUE(file.starts_with(body));
  }
}

}  // namespace
}  // namespace zt
