// Every file that the bake made, read the way the game reads it.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/core/assets.h"
#include "engine/core/events.h"
#include "engine/render/bitmap.h"
#include "engine/render/font.h"
#include "engine/render/particle_recipe.h"
#include "engine/skeleton/skeleton_data.h"

namespace fw {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// The pictures that their sheets mark as blank: tap areas and drop zones that a scene never shows.
std::set<std::string> blankPictures() {
  // Matches only where file comes before blank in the same tag, since [^>]* can't pass the tag's
  // end. The group catches the file name alone.
  const std::regex blank(R"re(file="([^"]+)"[^>]*blank="true")re");
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(SOURCE_FOLDER) / "assets")) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream file(entry.path());
    // Read whole, so a tag broken over several lines still matches. The text needs a name, because
    // the matches point into it while the loop runs.
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    for (auto found = std::sregex_iterator(text.begin(), text.end(), blank); found != std::sregex_iterator(); ++found)
      names.insert((*found)[1]);
  }
  return names;
}

std::vector<std::string> bakedFiles(std::string_view ending) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(ASSETS_FOLDER)) {
    const std::string name = entry.path().filename().string();
    // Skeletons' sheets are left out here; the skeleton test opens the page that each atlas names.
    if (name.ends_with(ending) && !name.ends_with(".atlas.png")) names.push_back(name);
  }
  // A folder lists its entries in no fixed order; sorted, the failures read the same on each run.
  std::ranges::sort(names);
  return names;
}

// Points the game's asset reader at the baked folder and collects the names of files it reports as
// missing.
class Baked : public testing::Test {
 protected:
  Baked() {
    assets::setFolder(ASSETS_FOLDER);
    observeEvents([this](Event event, std::string_view text) {
      if (event == Event::Missing) missing.emplace_back(text);
    });
  }
  // The observer holds a pointer to this fixture, so it has to go before the fixture does.
  ~Baked() override { observeEvents(nullptr); }

  std::vector<std::string> missing;
};

TEST_F(Baked, EveryPictureDecodesAndShowsSomething) {
  const std::vector<std::string> pictures = bakedFiles(".png");
  // An empty or half-baked folder would pass the loop below with little or nothing to check, so a
  // least count comes first.
  ASSERT_GT(pictures.size(), 1000u);
  const std::set<std::string> blank = blankPictures();
  // Without the marks, each blank tap area would be reported as a fault of the picture.
  ASSERT_FALSE(blank.empty());
  std::vector<std::string> damaged;
  std::vector<std::string> clear;
  for (const std::string& name : pictures) {
    const std::optional<Bitmap> bitmap = Bitmap::from(IMG_Load(assets::pathOf(name).c_str()));
    if (!bitmap) {
      damaged.push_back(name);
    } else if (!bitmap->ink() && !blank.contains(name)) {
      clear.push_back(name);
    }
  }
  EXPECT_THAT(damaged, IsEmpty());
  EXPECT_THAT(clear, IsEmpty());
}

TEST_F(Baked, EverySkeletonReadsAndItsAtlasHoldsItsParts) {
  const std::vector<std::string> skeletons = bakedFiles(".json");
  ASSERT_GT(skeletons.size(), 40u);
  for (const std::string& name : skeletons) {
    // Cuts at the last dot, so "Girl_For_let.json" leads to "Girl_For_let.atlas".
    const std::string stem = name.substr(0, name.rfind('.'));
    const auto text = assets::read(name);
    const auto atlas = assets::read(stem + ".atlas");
    // This ends the whole test at the first file that can't be read, as the next lines use both
    // texts.
    ASSERT_TRUE(text && atlas) << name;
    try {
      const SkeletonData data = SkeletonData::parse(*text, *atlas);
      const std::optional<Bitmap> page = Bitmap::from(IMG_Load(assets::pathOf(data.atlasImage).c_str()));
      ASSERT_TRUE(page) << name;
      EXPECT_TRUE(page->ink()) << name;
    } catch (const std::exception& fault) {
      // A parse that throws is reported under its file's name, and the loop goes on to the next
      // skeleton.
      ADD_FAILURE() << name << ": " << fault.what();
    }
  }
}

TEST_F(Baked, EveryParticleListAndFontLoads) {
  std::vector<std::string> lists = bakedFiles(".plist");
  ASSERT_GT(lists.size(), 100u);
  // The maze's walls are a shape file, read by the physics world.
  std::erase(lists, "map1.plist");
  for (const std::string& name : lists) {
    const auto recipe = ParticleRecipe::load(name);
    EXPECT_GT(recipe->count, 0) << name;
  }
  for (const std::string& name : bakedFiles(".ttf")) {
    const auto font = Font::load(name, 30, false);
    EXPECT_GT(font->advance(U'a', 0), 0) << name;
  }
  EXPECT_THAT(missing, IsEmpty());
}

TEST_F(Baked, EverySoundIsHeardAndNoneClips) {
  // The dummy driver lets the test run without a sound card. The override priority beats an
  // environment variable, and the hint has to be set before the audio starts.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  // The mixer converts each sound it loads to this format, which is why the samples below can be
  // read as 16-bit numbers.
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();

  std::vector<std::string> sounds = bakedFiles(".mp3");
  // The list above holds only MP3 files, so this one is added by hand.
  sounds.push_back("Button_Click.ogg");
  ASSERT_GT(sounds.size(), 300u);
  std::vector<std::string> silent;
  std::vector<std::string> clipping;
  for (const std::string& name : sounds) {
    Mix_Chunk* chunk = Mix_LoadWAV(assets::pathOf(name).c_str());
    if (chunk == nullptr) {
      ADD_FAILURE() << name << ": " << Mix_GetError();
      continue;
    }
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    // The length is in bytes and covers both channels: one second is 176400 bytes, so 88200
    // samples.
    const std::size_t count = chunk->alen / sizeof(std::int16_t);
    int peak = 0;
    std::size_t atTheEdge = 0;
    for (std::size_t i = 0; i < count; ++i) {
      // Widened first, because the lowest sample, -32768, has no positive twin in 16 bits.
      const int level = std::abs(static_cast<int>(samples[i]));
      peak = std::max(peak, level);
      // Counts both ends of the range, 32767 and -32768.
      if (level >= 32767) ++atTheEdge;
    }
    // A hundredth of full scale, -40 dB, is near silence; the softest beeps peak at about -23 dB.
    if (peak < 328) silent.push_back(name);
    // A single sample at the edge is enough to list the sound.
    if (atTheEdge > 0) clipping.push_back(name);
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  EXPECT_THAT(silent, IsEmpty());
  EXPECT_THAT(clipping, IsEmpty());
}

}  // namespace
}  // namespace fw
