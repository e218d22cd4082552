#include "support/cups_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/program_run.h"

extern char** environ;

namespace kvtest {

namespace {

namespace fs = std::filesystem;

constexpr auto kStartWait = std::chrono::seconds(15);
constexpr auto kStopWait = std::chrono::seconds(10);

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

CupsServer::CupsServer() : socket_(folder_.file("cups.sock")) {
  if (!ProgramOnPath("cupsd") || !ProgramOnPath("lpadmin")) {
    problem_ = "cupsd or lpadmin is not installed (packages cups-daemon, cups-client)";
    return;
  }
  if (!WriteConfiguration()) {
    problem_ = "the scheduler's configuration could not be written";
    return;
  }
  std::string program = FindProgram("cupsd");
  const std::string conf = folder_.file("conf/cupsd.conf");
  const std::string files = folder_.file("conf/cups-files.conf");
  std::vector<std::string> arguments = {program, "-f", "-c", conf, "-s", files};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string console = folder_.file("log/console");
  const pid_t pid = ::fork();
  if (pid == 0) {
    // The scheduler ends with the test program, however that ends.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) ::_exit(127);
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::execve(program.c_str(), argv.data(), environ);
    ::_exit(127);
  }
  if (pid < 0) {
    problem_ = "cupsd could not be started";
    return;
  }
  pid_ = pid;
  if (!WaitUntilAnswering()) {
    Stop();
    problem_ = "cupsd did not answer: " + ReadFileBytes(console) + ReadFileBytes(folder_.file("log/error_log"));
  }
}

CupsServer::~CupsServer() { Stop(); }

bool CupsServer::WriteConfiguration() {
  // The scheduler's helpers run as its own user and must reach the spool.
  ::chmod(folder_.path().c_str(), 0755);
  for (const char* sub : {"conf", "spool", "spool/tmp", "cache", "state", "log"}) fs::create_directories(folder_.file(sub));
  ::chmod(folder_.file("spool/tmp").c_str(), 01777);
  const std::string conf =
      "Listen " + socket_ +
      "\n"
      "LogLevel info\n"
      "WebInterface No\n"
      "Browsing No\n"
      "PreserveJobFiles Yes\n"
      "PreserveJobHistory Yes\n"
      "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
      "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n";
  const std::string files = "ServerRoot " + folder_.file("conf") + "\nRequestRoot " + folder_.file("spool") +
                            "\nTempDir " + folder_.file("spool/tmp") + "\nCacheDir " + folder_.file("cache") +
                            "\nStateDir " + folder_.file("state") + "\nErrorLog " + folder_.file("log/error_log") +
                            "\nAccessLog " + folder_.file("log/access_log") + "\nPageLog " +
                            folder_.file("log/page_log") + "\n";
  return WriteText(folder_.file("conf/cupsd.conf"), conf) && WriteText(folder_.file("conf/cups-files.conf"), files);
}

bool CupsServer::WaitUntilAnswering() {
  const auto deadline = std::chrono::steady_clock::now() + kStartWait;
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    if (fs::exists(socket_) && Run({"lpstat", "-r"})) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool CupsServer::Run(const std::vector<std::string>& argv, std::string* out) const {
  ProgramOptions options;
  options.environment = {{"CUPS_SERVER", socket_}, {"LPDEST", std::nullopt}, {"PRINTER", std::nullopt}};
  options.timeoutSeconds = 30;
  const ProgramResult result = RunProgram(argv, options);
  if (out) *out = result.out + result.err;
  return result.started && result.status == 0;
}

bool CupsServer::AddQueue(const std::string& name) const {
  return Run({"lpadmin", "-p", name, "-E", "-v", "file:///dev/null", "-m", "raw"});
}

std::vector<std::string> CupsServer::SpooledDocuments() const {
  std::vector<std::string> files;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_.file("spool"), ignored)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.size() > 1 && name[0] == 'd') files.push_back(entry.path().string());
  }
  // d<job, five digits>-<document, three digits>: the name orders them.
  std::sort(files.begin(), files.end());
  return files;
}

void CupsServer::Stop() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + kStopWait;
  int status = 0;
  while (::waitpid(pid_, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  pid_ = -1;
}

}  // namespace kvtest
