/*
 * Draws a night sky of clouds, falling stars and bats and plays it through as one short show. The
 * constructor makes the scene hidden, with its parts at their starting places; open() shows it and
 * sets them moving, each on its own clock, and close() cuts it short. Nothing puts the clouds and
 * stars back at their starting places, so one object plays the show once.
 */
#include "story/night_sky.h"

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "frame/numbered.h"

namespace fw {
namespace {

struct Cloud {
  int image;
  Point at;
};
constexpr Cloud kClouds[] = {{1, {538, 913}}, {2, {235, 881}}, {3, {554, 744}}, {4, {267, 722}},
                             {1, {562, 603}}, {2, {167, 542}}, {1, {404, 426}}, {2, {161, 349}},
                             {1, {563, 384}}, {2, {425, 271}}, {3, {353, 643}}, {1, {134, 202}}};

struct ShootingStar {
  float delay;
  Point from;
  Point to;
};
constexpr ShootingStar kStars[] = {{2, {446, 1097}, {611, 731}},
                                   {3, {2, 1123}, {343, 644}},
                                   {2.5f, {758, 1771}, {452, 796}},
                                   {3, {207, 1122}, {544, 559}}};

constexpr Point kBatRoosts[] = {{704, -952}, {1734, 293}, {1, -952}};

}  // namespace

NightSky::NightSky() {
  setVisible(false);
  add<Sprite>("bg_Sky_Story.png").at(384, 512);
  add<Particles>("SnowFall_quenna.plist").at(491, 1008).endless();
  add<Sprite>("moon_Story.png").at(319, 902);
  buildClouds();
  for (const ShootingStar& star : kStars) stars_.push_back(add<Sprite>("Star_2_story.png").at(star.from));
  buildBats();
}

void NightSky::buildClouds() {
  for (const Cloud& cloud : kClouds) {
    clouds_.push_back(add<Sprite>(numbered("Cloud%d_Story.png", cloud.image)).at(cloud.at));
  }
}

void NightSky::buildBats() {
  const Action flap = forever(animate(numbered("Bat_Ani%d_Story.png", 1, 3), 0.09f));
  Sprite* bat = nullptr;
  for (const Point roost : kBatRoosts) {
    bat = add<Sprite>("Bat_Ani1_Story.png").at(roost).run(flap);
    bats_.push_back(bat);
  }
  // After the loop this is the last bat made, so kBatRoosts must not be empty.
  bat->setFlippedX(true);
}

void NightSky::open() {
  batSound_ = audio::loop("bat_S.mp3");
  audio::pause(batSound_);
  setVisible(true);
  partClouds();
  shootStars();
  flyBats();
}

void NightSky::close() {
  audio::stop(batSound_);
  for (Node* bat : bats_) bat->stopActions();
  setVisible(false);
}

void NightSky::partClouds() {
  float way = 1000;
  for (Node* cloud : clouds_) {
    // Neighbours in kClouds go opposite ways: the first from x 538 to 1538, the second from 235 to
    // -765. An entry's place in the table thus picks its side.
    cloud->run(moveBy(2, {way, 0}));
    way = -way;
  }
}

void NightSky::shootStars() {
  for (std::size_t i = 0; i < stars_.size(); ++i) {
    stars_[i]->run(wait(kStars[i].delay), sound("star_animation.mp3"), spawn(moveTo(2, kStars[i].to), fadeOut(2)),
                   hide());
  }
}

void NightSky::flyBats() {
  bats_[0]->run(wait(1), moveTo(2, {704, 48}), moveTo(3, {404, 441}), moveTo(2, {29, 781}), moveTo(2, {-971, 781}),
                hide());
  bats_[1]->run(moveTo(2, {741, 751}), moveTo(3, {3, 467}), moveTo(2, {189, 975}), moveTo(2, {149, 2023}), hide());
  // This bat alone works the sound, which open() started paused. It leaves after 2 + 2 + 3 = 7
  // seconds, while the other two fly on until seconds 10 and 9.
  bats_[2]->run([this] { audio::resume(batSound_); }, moveTo(2, {169, 484}), moveTo(2, {419, 529}),
                moveTo(3, {760, 966}), hide(), [this] { audio::stop(batSound_); });
}

}  // namespace fw
