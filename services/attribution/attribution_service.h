#pragma once
// AttributionService: the install-attribution stand-in. The game obtains the service object for its
// API key and connects it; the stand-in logs each connect (never the key) and counts them.
#include <string>

namespace Services {

/// The install-attribution service (main thread).
class AttributionService {
 public:
  /// The service object for apiKey (one service per run; a new key replaces the old).
  static AttributionService& GetInstance(const std::string& apiKey);
  /// Connects the service: reports this install or session.
  void AttributionConnect();
  /// How many times it was connected since the last ResetCount.
  int ConnectCount() const { return connects_; }
  /// Whether an API key was given.
  bool HasKey() const { return !apiKey_.empty(); }
  /// Sets the count back to 0 (tests).
  void ResetCount() { connects_ = 0; }

 private:
  std::string apiKey_;
  int connects_ = 0;
};

}  // namespace Services
