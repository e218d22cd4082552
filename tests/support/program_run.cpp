/*
 * RunProgram finds the executable, spawns it with both outputs on pipes, reads the pipes until
 * they close or the time is up, then collects the exit status. FindProgram and ChildEnvironment
 * prepare the path and the settings beforehand. A failure before the child runs returns the
 * untouched result, with started false and status -1.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

extern char** environ;

namespace kvtest {

namespace {

// The folders searched besides PATH: the system tools of CUPS live there
// and root's PATH may lack them.
constexpr const char* kSystemFolders[] = {"/usr/sbin", "/sbin", "/usr/bin", "/bin"};

std::vector<std::string> ChildEnvironment(const EnvironmentChanges& changes) {
  std::map<std::string, std::string> settings;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text(*entry);
    const size_t equals = text.find('=');
    // Only the first equals sign splits, so "A=b=c" is the setting A with the value "b=c".
    if (equals != std::string::npos) settings[text.substr(0, equals)] = text.substr(equals + 1);
  }
  // The changes apply in order, so the last one for a name wins.
  for (const auto& [name, value] : changes) {
    if (value) {
      settings[name] = *value;
    } else {
      settings.erase(name);
    }
  }
  std::vector<std::string> out;
  for (const auto& [name, value] : settings) out.push_back(name + "=" + value);
  return out;
}

}  // namespace

std::string FindProgram(const std::string& name) {
  // A name with a slash is returned unchecked; if nothing can be run there, the spawn reports it.
  if (name.find('/') != std::string::npos) return name;
  std::vector<std::string> folders;
  if (const char* path = std::getenv("PATH")) {
    std::string all(path);
    for (size_t start = 0; start <= all.size();) {
      const size_t colon = std::min(all.find(':', start), all.size());
      // Empty entries are skipped: "/a::/b" gives "/a" and "/b", and the loop ends when start
      // passes the length.
      if (colon > start) folders.push_back(all.substr(start, colon - start));
      start = colon + 1;
    }
  }
  for (const char* folder : kSystemFolders) folders.emplace_back(folder);
  for (const std::string& folder : folders) {
    const std::string candidate = folder + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

namespace {

// The pointers lead into the strings themselves, so the vector must stay alive and unchanged while
// they are used. The closing null marks the end of the array for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (std::string& text : texts) out.push_back(text.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& argv, const ProgramOptions& options) {
  ProgramResult result;
  if (argv.empty()) return result;
  const std::string program = FindProgram(argv.front());
  if (program.empty()) return result;
  int outPipe[2], errPipe[2];
  if (::pipe(outPipe) != 0) return result;
  if (::pipe(errPipe) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, outPipe[0]);
  posix_spawn_file_actions_addclose(&actions, errPipe[0]);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
  // A program that reads its input meets the end of file at once instead of waiting for a
  // terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The actions run in the child before the program is loaded, so a relative path with a slash is
  // resolved from the working folder.
  if (!options.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workingFolder.c_str());
  std::vector<std::string> arguments = argv;
  std::vector<std::string> environment = ChildEnvironment(options.environment);
  std::vector<char*> argPointers = Pointers(arguments);
  std::vector<char*> envPointers = Pointers(environment);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argPointers.data(), envPointers.data());
  // The parent's write ends must close too: while one is open, the pipes never report their end
  // and the loop below would run to the deadline.
  posix_spawn_file_actions_destroy(&actions);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  if (spawned != 0) {
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    return result;
  }
  result.started = true;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&result.out, &result.err};
  int open = 2;
  // Both pipes are drained together, because a child blocked on a full error pipe would never
  // finish its output.
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
      ::kill(pid, SIGKILL);
      break;
    }
    if (::poll(fds, 2, static_cast<int>(left.count())) < 0) break;
    for (int i = 0; i < 2; ++i) {
      // A hang-up may come with data still unread, so the pipe is read until read returns no more.
      // poll ignores an entry whose descriptor is -1.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[4096];
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(got));
      } else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  // Pipes are still open here only when the loop was left early.
  for (const pollfd& fd : fds) {
    if (fd.fd >= 0) ::close(fd.fd);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  // A child killed at the deadline by SIGKILL, signal 9, gets 137.
  if (WIFSIGNALED(status)) result.status = 128 + WTERMSIG(status);
  return result;
}

}  // namespace kvtest
