#include "app/settings_schema.h"

#include <nlohmann/json.hpp>

#include "ads/standin_config.h"
#include "app/archive_digests.h"
#include "app/runtime_setting_keys.h"
#include "packs/pack_table.h"
#include "platform/services/settings.h"
#include "shell/promoted_apps.h"
#include "shell/settings_keys.h"

namespace frk::app {

namespace {
// Stand-in rows of the cross-promotion: the maker's other apps (titles are shown as they are, in every
// language; icons are generated into the assets' moreApp/ folder).
nlohmann::json promotedApps() {
  const char* rows[][2] = {
      {"Cupcake Chef", "cupcake-chef"},       {"Pony Stables", "pony-stables"},
      {"Nail Studio", "nail-studio"},         {"Hair Salon Stars", "hair-salon-stars"},
      {"Puppy Care Club", "puppy-care-club"}, {"Princess Castle", "princess-castle"},
      {"Ice Cream Truck", "ice-cream-truck"}, {"Mermaid Lagoon", "mermaid-lagoon"},
      {"Fashion Runway", "fashion-runway"},   {"Baby Nursery", "baby-nursery"},
      {"Garden Friends", "garden-friends"},   {"Makeup Artist", "makeup-artist"},
  };
  nlohmann::json out = nlohmann::json::array();
  for (const auto& r : rows)
    out.push_back({{shell::kPromotedIcon, std::string(r[1]) + ".png"},
                   {shell::kPromotedTitle, r[0]},
                   {shell::kPromotedLink, std::string("https://apps.frockora.example/store/") + r[1]}});
  return out;
}
}  // namespace

void declareSettings(Settings& s) {
  namespace k = shell::keys;
  namespace a = ads::setting_keys;
  namespace sk = setting_keys;
  // Advertising account (stand-in values of the test account format).
  s.declare(k::kAdsApplicationId, "ca-app-pub-3940256099942544~3347511713");
  s.declare(k::kAdsBannerUnitId, "ca-app-pub-3940256099942544/6300978111");
  s.declare(k::kAdsInterstitialUnitId, "ca-app-pub-3940256099942544/1033173712");
  s.declare(k::kAdsExitInterstitialUnitId, "ca-app-pub-3940256099942544/1033173712");
  // The stand-in ad network: every load fills a second after it is sent unless a unit's script of
  // outcomes ("fill" or "error N", by unit name) or the fill rate says otherwise; headless, a full-screen
  // advert closes after headlessCloseMs. throwAt names a step of initialisation that throws, for tests.
  s.declare(a::kSupported, true);
  s.declare(a::kNetworkSupported, true);
  s.declare(a::kLoadMs, 1000);
  s.declare(a::kFillRate, 1);
  s.declare(a::kSeed, 1);
  s.declare(a::kOutcomes, nlohmann::json::object());
  s.declare(a::kHeadlessCloseMs, 3000);
  s.declare(a::kThrowAt, "");
  // Analytics: the event service's key keeps its long-standing value as the default and is a secret.
  s.declare(sk::kEventAnalyticsSupported, true);
  s.declare(k::kEventApiKey, "KQZT7MB3NRW5HJD8XCFA", true);
  s.declare(k::kTrackingId, "UA-10000000-1");
  s.declare(k::kRuntimePrefix, "Desktop - ");
  // Cross-promotion.
  s.declare(k::kMakeupLink, "https://apps.frockora.example/store/makeup-artist");
  s.declare(k::kContestLink, "https://apps.frockora.example/store/fashion-runway");
  s.declare(k::kPopupLink, "https://apps.frockora.example/store/princess-castle");
  s.declare(k::kPromotedApps, promotedApps());
  // Pack downloads: stand-ins under a reserved example domain; a deployment sets its own servers, and
  // `make run` points them at the local pack server.
  s.declare(k::kPacksProbeUrl, "https://packs.example.com/probe");
  s.declare(k::kPacksCounterEndpoint, "https://packs.example.com");
  for (const packs::PackRow& pack : packs::kPacks) {
    const std::string tag(pack.tag);
    s.declare(k::kPacksFallbackUrlPrefix + tag, "https://packs.example.com/fallback/" + std::string(pack.serverFile));
    s.declare(k::kPacksDigestPrefix + tag, std::string(archiveDigestOf(pack)));
  }
  s.setCheck(k::kPromotedApps, shell::promotedAppsProblem);
  // The device this desktop build stands in for.
  s.declare(sk::kDevicePlatform, "Android");
  s.declare(sk::kImmersiveSupported, true);
  s.declare(sk::kImmersiveModeSupported, true);
  s.declare(sk::kGalleryPermission, "granted");
  s.declare(sk::kGalleryRequestOutcome, "granted");
  s.declare(sk::kGallerySupportsAdd, true);
  // Seed of the shuffle of promoted apps: 0 draws a fresh one in the window; headless runs use 1.
  s.declare(sk::kRandomSeed, 0);
}

}  // namespace frk::app
