#pragma once
// AdsCommands: the driver's commands for the local ad network: "ads" (what is loaded and showing; a
// "fillRate" sets every format's fill rate first), "ad_close" (closes the advert on screen as its close
// button does) and "ad_wait" (steps until a rewarded video has granted).
namespace Services {

/// Registers the advert commands with the automation driver.
class AdsCommands {
 public:
  /// Adds "ads", "ad_close" and "ad_wait".
  static void Register();
};

}  // namespace Services
