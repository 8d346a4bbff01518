#pragma once
// The local back-end's TLS material: a CA made at first start and a server certificate for
// 127.0.0.1 and localhost signed by it, kept as PEM files in the data folder and reused later.
#include <filesystem>
#include <string>

namespace backend {

struct BackendCerts {
  std::filesystem::path caFile, certFile, keyFile;

  // Makes the files that are missing (a new CA also makes a new server certificate). False with
  // `error` when they cannot be made.
  static bool Ensure(const std::filesystem::path& dataDir, BackendCerts& out, std::string& error);
};

}  // namespace backend
