#pragma once
// PlayerSecret: the per-player secret that proves a write comes from the player's own game. The service
// hands out 128 random bits as hex and keeps only their SHA-256; a retried create (or claim) carries
// the game's create key, and the secret comes back from a copy sealed with that key, which the
// database alone cannot open.
#include <optional>
#include <string>

namespace Project::Service {

class PlayerSecret {
 public:
  /// Hex characters of a secret (128 bits).
  static constexpr std::size_t kHexLength = 32;

  /// A new secret: 128 bits from the system's random source, as lower-case hex.
  static std::string Make();
  /// The hash kept in the database (SHA-256, hex).
  static std::string Hash(const std::string& secret);
  /// True when secret hashes to storedHash; the hashes are compared in constant time.
  static bool Matches(const std::string& secret, const std::string& storedHash);
  /// The secret sealed with a create key (XOR with a pad drawn from the key), hex.
  static std::string Seal(const std::string& secret, const std::string& createKey);
  /// The secret a sealed copy holds for createKey; none when sealed is not a sealed secret. A wrong key
  /// gives a secret that does not match the stored hash.
  static std::optional<std::string> Open(const std::string& sealed, const std::string& createKey);
};

}  // namespace Project::Service
