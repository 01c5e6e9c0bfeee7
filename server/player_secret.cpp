/*
 * Makes player secrets and derives from them a SHA-256 hash to check later secrets against and a
 * copy sealed with the create key. Secrets and sealed copies are strings of 32 hex digits, which
 * FromHex checks and turns into 16 bytes before Xor applies the pad. Seal and Open run the same
 * XOR, so a second pass with the same key gives the secret back. A failure in OpenSSL is thrown as
 * StoreError.
 */
#include "server/player_secret.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

#include "server/leaderboard_store.h"

namespace Project::Service {
namespace {

constexpr std::size_t kBytes = PlayerSecret::kHexLength / 2;
using Digest = std::array<unsigned char, 32>;

std::string Hex(const unsigned char* bytes, std::size_t count) {
  static const char* kHex = "0123456789abcdef";
  std::string out;
  out.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 15];
  }
  return out;
}

// Takes exactly 32 characters of 0-9 and a-f; upper-case digits or another length give nullopt.
// Two characters fill one byte, high half first: "a7" gives 10 << 4 = 160, then 160 | 7 = 167.
std::optional<std::array<unsigned char, kBytes>> FromHex(const std::string& text) {
  if (text.size() != kBytes * 2) return std::nullopt;
  std::array<unsigned char, kBytes> bytes{};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    int value = 0;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    else return std::nullopt;
    bytes[i / 2] = static_cast<unsigned char>(bytes[i / 2] | (i % 2 == 0 ? value << 4 : value));
  }
  return bytes;
}

Digest Sha256(const std::string& text) {
  Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size())
    throw StoreError("SHA-256 failed");
  return digest;
}

// The pad a create key seals with; its own label keeps it apart from any other hash of the key.
Digest Pad(const std::string& createKey) { return Sha256(std::string("blockpuzzle seal\n") + createKey); }

std::string Xor(const std::array<unsigned char, kBytes>& bytes, const Digest& pad) {
  std::array<unsigned char, kBytes> out{};
  for (std::size_t i = 0; i < kBytes; ++i) out[i] = bytes[i] ^ pad[i];
  return Hex(out.data(), out.size());
}

}  // namespace

std::string PlayerSecret::Make() {
  std::array<unsigned char, kBytes> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw StoreError("no random bytes for a secret");
  return Hex(bytes.data(), bytes.size());
}

std::string PlayerSecret::Hash(const std::string& secret) {
  const Digest digest = Sha256(secret);
  return Hex(digest.data(), digest.size());
}

// CRYPTO_memcmp reads given.size() bytes from both strings, so the length test has to come first:
// a shorter stored value would be read past its end.
bool PlayerSecret::Matches(const std::string& secret, const std::string& storedHash) {
  const std::string given = Hash(secret);
  // Both are SHA-256 hex of the same length; a stored value of another length never matches.
  return given.size() == storedHash.size() && CRYPTO_memcmp(given.data(), storedHash.data(), given.size()) == 0;
}

std::string PlayerSecret::Seal(const std::string& secret, const std::string& createKey) {
  const auto bytes = FromHex(secret);
  if (!bytes) throw StoreError("a secret to seal is not a secret");
  return Xor(*bytes, Pad(createKey));
}

std::optional<std::string> PlayerSecret::Open(const std::string& sealed, const std::string& createKey) {
  const auto bytes = FromHex(sealed);
  if (!bytes) return std::nullopt;
  return Xor(*bytes, Pad(createKey));
}

}  // namespace Project::Service
