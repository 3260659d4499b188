/*
 * Joins the theme packs' storage, download and rigging for the shell, mostly by passing calls on.
 * The one thing it manages itself is the rigging session: setupTheme replaces it and endRigging
 * drops it.
 */
#include "shell/pack_services.h"

#include <utility>

#include "packs/pack_download.h"
#include "packs/rigging_dispatch.h"
#include "platform/services/app_storage.h"
#include "shell/catalogue.h"
#include "shell/current_theme.h"
#include "shell/download_views.h"
#include "shell/interstitial_pacing.h"
#include "shell/snapshot_saver.h"

namespace frk::shell {

PackServices::PackServices(Needs needs) : n_(needs), columns_(packs::columnMetricsFor(n_.screen)) {}

PackServices::~PackServices() = default;

bool PackServices::packInstalled(int index) const {
  // Built-in indices return before storage is asked; the others are first mapped by nearestPack to
  // the pack whose folder is tested.
  if (index <= kLastBuiltIn) return true;
  return n_.storage.isDirectory(packs::packFolderPath(nearestPack(index)));
}

bool PackServices::isDownloading() const { return n_.download.isDownloading(); }

void PackServices::showAlertBox(int index) { n_.download.showAlertBox(index); }

void PackServices::updateDownloadingTxt() { n_.downloads.updateDownloadingTxt(); }

void PackServices::setupTheme() {
  // The old session must end before the new one is built; the assignment below would destroy it
  // only after packs::setupTheme had returned.
  endRigging();
  packs::RiggingHost host{n_.stage,
                          n_.input,
                          n_.screen,
                          columns_,
                          [this] { n_.pacing.fn_showInterstitialAd(); },
                          [this](const DisplayPtr& button) { n_.saver.saveImage(button); }};
  rigging_ = packs::setupTheme(n_.theme.curTheme, n_.theme.mcExt, std::move(host));
}

void PackServices::endRigging() { rigging_.reset(); }

}  // namespace frk::shell
