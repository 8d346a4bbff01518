#include "account/LoginUtil.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

void LoginUtil::ResetApp() {
  eng::Log::info(" ResetApp");
  restartAndroid();
}

std::vector<std::string> LoginUtil::CommandLine() {
  std::ifstream in("/proc/self/cmdline", std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> args;
  std::size_t start = 0;
  while (start < raw.size()) {
    std::size_t end = raw.find('\0', start);
    if (end == std::string::npos) end = raw.size();
    args.emplace_back(raw, start, end - start);
    start = end + 1;
  }
  return args;
}

void LoginUtil::restartAndroid() {
  const std::vector<std::string> args = CommandLine();
  if (args.empty()) throw std::runtime_error("LoginUtil: the program's command line cannot be read");
  eng::Prefs::Save();
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::fflush(nullptr);
  // The running binary itself, whatever the working folder or PATH say now.
  ::execv("/proc/self/exe", argv.data());
  throw std::system_error(errno, std::generic_category(), "LoginUtil: the program could not be started again");
}
