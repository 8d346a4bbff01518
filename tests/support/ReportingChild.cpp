/*
 * Forks a child that writes whole numbers into a pipe the parent reads, and has the parent kill
 * and reap it at most once, through kill() or the destructor.
 */
#include "tests/support/ReportingChild.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace pgtest {

ReportingChild::ReportingChild(const std::function<void(int reportFd)>& body) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    body(fds[1]);
    _exit(127);  // the body must not return
  }
  // The parent must drop its own writing end, or read() would never see end of file after the
  // child dies.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    return;
  }
  readFd_ = fds[0];
}

ReportingChild::~ReportingChild() {
  if (started() && !reaped_) kill();
  if (readFd_ >= 0) close(readFd_);
}

bool ReportingChild::next(int& n) {
  int value = 0;
  if (readFd_ < 0 || read(readFd_, &value, sizeof value) != static_cast<ssize_t>(sizeof value)) return false;
  n = value;
  return true;
}

bool ReportingChild::kill() {
  if (!started() || reaped_) return false;
  ::kill(pid_, SIGKILL);
  reaped_ = waitpid(pid_, &status_, 0) == pid_;
  return reaped_ && WIFSIGNALED(status_);
}

}  // namespace pgtest
