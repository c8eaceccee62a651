#include "Language/Orvanta/Make/ContentHash.h"

#include <charconv>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace orvanta {

ContentHash hash(std::string_view bytes) {
  ContentHash result;
  if (SHA512(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), result.digest.data()) == nullptr)
    throw std::runtime_error("OpenSSL does not offer SHA-512");
  // OpenSSL keeps some state for each thread that calls it, and frees it as the thread ends, unless its own exit
  // handler has already run; a worker that outlives that handler would leak it. Nothing of the state is needed here.
  OPENSSL_thread_stop();
  return result;
}

std::string showContentHash(const ContentHash& contentHash) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (uint8_t byte : contentHash.digest) text += {kDigits[byte / 16], kDigits[byte % 16]};
  return text;
}

std::optional<ContentHash> parseContentHash(std::string_view text) {
  ContentHash result;
  if (text.size() != 2 * result.digest.size()) return std::nullopt;
  const char* next = text.data();
  for (uint8_t& byte : result.digest) {
    if (std::from_chars(next, next + 2, byte, 16).ptr != next + 2) return std::nullopt;
    next += 2;
  }
  return result;
}

}  // namespace orvanta
