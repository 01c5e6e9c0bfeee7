/*
 * Turns the "ads" section of settings.json into a LocalAdSettings value. Load fetches the text and
 * hands it to Parse, which first puts the built-in adverts and test units in place and then lays
 * the document's values over them. The Read helpers write through a reference, so an entry they
 * refuse leaves the earlier value standing. Format answers later lookups and falls back to the
 * struct defaults for a format without an entry.
 */
#include "services/ads/local_ad_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace Services {
namespace {
using Json = nlohmann::json;
constexpr AdFormat kFormats[] = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Native};

std::vector<HouseAd> DefaultHouseAds() {
  return {
      {"TIMED", "Race the clock", "Block Puzzle", "Every cleared line buys you 5 more seconds.", "Play timed"},
      {"BLAST", "Never wait for shapes", "Block Puzzle", "Every shape you place is replaced at once.", "Play blast"},
      {"ADVANCE", "Go further in Advance", "Block Puzzle", "Bigger, trickier shapes from the first move.", "Play advance"},
      {"CHALLENGE", "Take the challenge", "Block Puzzle", "The clock, trickier shapes and instant refills.", "Play challenge"},
  };
}

// A number in 0..max, else the fallback with a log line.
void ReadNumber(const Json& object, const char* key, double max, double& out, const std::string& where) {
  // Presence is tested first because nlohmann's operator[] on a const object must not be given a
  // missing key.
  if (!object.contains(key)) return;
  const Json& v = object[key];
  // Both bounds are allowed: against a max of 1, a fillRate of 1 is taken, while 1.5 is refused
  // and out keeps its 1.0.
  if (v.is_number() && v.get<double>() >= 0 && v.get<double>() <= max)
    out = v.get<double>();
  else
    Engine::LogError(where + ": '" + key + "' must be a number from 0 to " + std::to_string(max) + "; keeping " +
                     std::to_string(out));
}

void ReadUnits(const Json& ads, const char* key, std::map<AdFormat, std::string>& out, const std::string& source) {
  if (!ads.contains(key)) return;
  const Json& units = ads[key];
  if (!units.is_object()) {
    Engine::LogError(source + ": ads." + key + " is not an object; keeping the built-in units");
    return;
  }
  // Walks the known formats rather than the document's keys, so an unknown name is ignored without
  // a log line. A format that is absent or not a string keeps what the map held.
  for (AdFormat f : kFormats) {
    const std::string name = AdFormatName(f);
    if (units.contains(name) && units[name].is_string()) out[f] = units[name].get<std::string>();
  }
}

void ReadHouseAds(const Json& ads, std::vector<HouseAd>& out, const std::string& source) {
  if (!ads.contains("houseAds")) return;
  if (!ads["houseAds"].is_array()) {
    Engine::LogError(source + ": ads.houseAds is not a list; keeping the built-in adverts");
    return;
  }
  // Collected apart from out, so the built-in list survives until a usable advert is found. A
  // usable list then replaces it whole; the two are never merged.
  std::vector<HouseAd> read;
  for (const Json& item : ads["houseAds"]) {
    if (!item.is_object()) continue;
    HouseAd ad;
    ad.mode = item.value("mode", "");
    ad.headline = item.value("headline", "");
    ad.advertiser = item.value("advertiser", "");
    ad.body = item.value("body", "");
    ad.callToAction = item.value("callToAction", "");
    if (!ad.headline.empty()) read.push_back(ad);
  }
  if (read.empty())
    Engine::LogError(source + ": ads.houseAds has no advert with a headline; keeping the built-in adverts");
  else
    out = read;
}
}  // namespace

// The fallback is static, so a reference to it outlives the call. A reference to a found entry is
// good only while this object keeps that entry.
const AdFormatSettings& LocalAdSettings::Format(AdFormat format) const {
  static const AdFormatSettings kDefault;
  auto it = formats.find(format);
  return it == formats.end() ? kDefault : it->second;
}

LocalAdSettings LocalAdSettings::Load() {
  const std::optional<std::string> text = Engine::Resources::LoadText("settings.json");
  if (!text) {
    Engine::LogError("settings.json: not found in the data folder; the local ad network uses its defaults");
    // An empty object takes the same path as a file without an "ads" section, so the built-in
    // adverts and test units are still filled in.
    return Parse("{}", "settings.json");
  }
  return Parse(*text, "settings.json");
}

LocalAdSettings LocalAdSettings::Parse(const std::string& text, const std::string& source) {
  LocalAdSettings s;
  s.houseAds = DefaultHouseAds();
  // Filled before parsing, so the early returns below carry these units too.
  for (AdFormat f : kFormats) s.testUnits[f] = "test-" + AdFormatName(f);
  // With exceptions switched off, malformed text gives a discarded value instead of a throw.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Engine::LogError(source + ": not a JSON object; the local ad network uses its defaults");
    return s;
  }
  if (!root.contains("ads")) return s;
  const Json& ads = root["ads"];
  if (!ads.is_object()) {
    Engine::LogError(source + ": 'ads' is not an object; the local ad network uses its defaults");
    return s;
  }
  if (ads.contains("seed")) {
    // 7 passes; -7 and 2.5 do not, and seed stays 1.
    if (ads["seed"].is_number_unsigned())
      s.seed = ads["seed"].get<std::uint32_t>();
    else
      Engine::LogError(source + ": ads.seed is not a whole number; keeping " + std::to_string(s.seed));
  }
  for (AdFormat f : kFormats) {
    const std::string name = AdFormatName(f);
    // Starts from the defaults, so a format that gives only a latency of 3 still has fillRate 1
    // and showFailureRate 0.
    AdFormatSettings fs;
    if (ads.contains(name) && ads[name].is_object()) {
      const std::string where = source + ": ads." + name;
      ReadNumber(ads[name], "fillRate", 1, fs.fillRate, where);
      ReadNumber(ads[name], "latency", 600, fs.latency, where);
      ReadNumber(ads[name], "showFailureRate", 1, fs.showFailureRate, where);
    }
    s.formats[f] = fs;
  }
  ReadUnits(ads, "androidUnits", s.androidUnits, source);
  ReadUnits(ads, "iosUnits", s.iosUnits, source);
  ReadUnits(ads, "testUnits", s.testUnits, source);
  if (ads.contains("adapters") && ads["adapters"].is_object()) {
    // The given adapters replace the default one, so an empty object leaves none to report.
    s.adapters.clear();
    // Only the exact text "ready" gives Ready; another text or a value such as true gives
    // NotReady.
    for (auto& [name, state] : ads["adapters"].items())
      s.adapters[name] = state == "ready" ? AdapterState::Ready : AdapterState::NotReady;
  }
  if (ads.contains("reward") && ads["reward"].is_object()) {
    s.reward.type = ads["reward"].value("type", s.reward.type);
    ReadNumber(ads["reward"], "amount", 1e9, s.reward.amount, source + ": ads.reward");
  }
  ReadNumber(ads, "interstitialCloseDelay", 60, s.interstitialCloseDelay, source + ": ads");
  ReadNumber(ads, "rewardedDuration", 120, s.rewardedDuration, source + ": ads");
  if (ads.contains("controller") && ads["controller"].is_object())
    for (auto& [key, value] : ads["controller"].items())
      if (value.is_string()) s.controller[key] = value.get<std::string>();
  ReadHouseAds(ads, s.houseAds, source);
  return s;
}

}  // namespace Services
