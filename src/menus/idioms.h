#pragma once

#include <vector>

#include "engine/scene/node.h"

/// What the buttons of every menu have in common.
namespace fw {

// The buttons that open something of the host's.
constexpr const char* kVideoImage = "Youtube_Btn.png";
constexpr const char* kShareImage = "Whatsapp.png";
constexpr const char* kMoreImage = "pls_More.png";
constexpr const char* kMoreGamesImage = "more_gameas_button.png";

/// The idle jiggle: after 1 s and then every 4 s, one of `buttons` or the icon's placeholder wobbles. With `blanks`,
/// that many more lots are in the draw, on which nothing does. Stopping the scene's own actions spares
/// it. The nodes must last as long as `scene`.
void UIBtnRandomScale(Node& scene, std::vector<Node*> buttons, Node* iconAd, int blanks = 0);

/// A twinkling badge on `button`, which shows only if what it leads to has never been played.
Node* addNewTag(Node& button, Point at, int playCount, int z = 0);

/// The frame under the host's icon advertisement. It asks once whether one is ready: then both show at `spot`;
/// otherwise the frame stays parked. The scene calls `Promoloft::hideIconAd` on its way out.
Node* addIconAd(Node& scene, Point spot, int z);

}  // namespace fw
