/*
 * Holds the fixed texts and pictures of the five chapters' story cards and turns one card into
 * lines for the narration panel. The hub picks its chapter with cardsOf, reads the pictures and
 * caption position straight from the entry, and calls linesOf when the narration is due. Chapters
 * and cards both count from 1. A card's delay is 0.1 unless its entry gives another, as the first
 * card of chapter 3 does with 0.2.
 */
#include "story/hub_cards.h"

#include <fmt/core.h>

namespace fw {
namespace {

// A line's length sets its time, to which its voice in assets/story/cards.sounds is fitted.
// clang-format off
const Numbered<ChapterCards, 5> kChapters{{
  // The royal wedding
  {"bg_Trans_Story_BriselSubStory.png", "Close_Button_BriselSubStory.png", "subLevel_{}_{}_BriselStory.mp3",
   {376, 76}, 0.06f, {{
    {"St_Accident_1_BriselSubStory.png",
     {"Princess cart broke badly.",
      "She was looking around & found Prince Vedezur hunting in the jungle.",
      "Prince came to help her."}},
    {"St_Date_2_BriselSubStory.png",
     {"Princess thanked Prince and inviter him to her castle over a lunch."}},
    {"St_Gift_Letter_3_BriselSubStory.png",
     {"Princess decided to write a love letter full of her feelings for that prince. "}},
    {"St_drees_4_BriselSubStory.png",
     {"Prince Vedezur didn't have good pair of cloths to attend that party.",
      "Princess Zadureda helped him to design good cloths for the party."}},
    {"St_Weding_5_BriselSubStory.png",
     {"Prince Vedezur got ready to marry Princess Zadureda immediately."}},
  }}},
  // The castle garden
  {"bg_Trans_Story.png", "Close_Button.png", "2Sub_{}_sound_{}.mp3",
   {376, 76}, std::nullopt, {{
    {"Story_1_Treatment.png",
     {"There was a cold winter night.Princess Reriz was not well since long.",
      "Let's Give her treatment."}},
    {"Story_2_Carriage.png",
     {"That storm ruined everything outside.It broke the royal cart too."}},
    {"Story_3_deer.png",
     {"A deer is ruined badly.Princess help to deer."}},
    {"Story_4_horse.png",
     {"Princess was passing happily from the jungle.Suddenly alex fell into a trap & got injured."}},
    {"Story_5_garden.png",
     {"Dragon ruining Castle Garden.Dragon was breaking royal statue too."}},
  }}},
  // The baby princess
  {"bg_Trans_Story_BriselSubStory.png", "Close_Button_BriselSubStory.png", "story_{}_TamrinSubTovey.mp3",
   {376, 76}, std::nullopt, {{
    {"subStoryTamrin_1_Tovey.png",
     {"Suddenly Princess got a labour pain. There were no doctors around. let's help her for treated at the castle only."},
     0.2f},
    {"subStoryTamrin_2_Tovey.png",
     {"Princess Zuzaza wanted a baby girl and she gave birth to Baby Princess Ella. let's take care of her baby girl."}},
    {"subStoryTamrin_3_Tovey.png",
     {"Princess made up her mind to find her baby and fight with cunning witch. Help her to get ready."}},
    {"subStoryTamrin_4_Tovey.png",
     {"Princess zuzaza’s dragon got trapped in a black magic of witch and got injured. Lets do a primary treatment."}},
    {"subStoryTamrin_5_Tovey.png",
     {"Princess zuzaza reached at cave where her baby was kidnapped. Help her to rescue."}},
  }}},
  // The mermaid
  {"bg_Trans_Story_BriselSubStory.png", "Close_Button_BriselSubStory.png", "story_{}_CorvelSubTovey.mp3",
   {376, 76}, std::nullopt, {{
    {"subStoryCorvel_1_Tovey.png",
     {"Prince wanted to go for hunting in the jungle. He decided to have breakfast first.."}},
    {"subStoryCorvel_2_Tovey.png",
     {"medusa prince out of the river but mistakenly turned him into stone. Let's help him.."}},
    {"subStoryCorvel_3_Tovey.png",
     {"Princess fell in love with prince. she requested a witch to turned her into a normal girl.."}},
    {"subStoryCorvel_4_Tovey.png",
     {"Let me become more attractive by doing some beautiful makeover.."}},
    {"subStoryCorvel_4_Tovey.png",
     {"On reaching castle princess found that prince is already married and she commits suicide. Let’s help her.."}},
  }}},
  // The prince's rescue
  {"bg_Trans_Story.png", "Close_Button.png", "5Sub_{}_sound_{}.mp3",
   {376, 69}, std::nullopt, {{
    {"St1_Boat_Repair.png",
     {"Suddenly weather changed.Boat turned around with wind.Let's repair the boat."}},
    {"St2_makeover_ready.png",
     {"Princess was stucked in the net.She came on land.Let's treat the princess."}},
    {"St3_Fish_Tent.png",
     {"Princess Vedori was on her way to rescue Prince Dav.She was very hungry.",
      "She decided to do fishing and have a dinner first."}},
    {"St4_Cave.png",
     {"Princess reached to the cave & found Prince's ring outside a cave."}},
    {"St5_rescue.png",
     {"The dragon was torturing Prince Dav badly.Princess was in love with that prince.",
      "So she couldn't see the pain of that prince & decided to rescue him."}},
  }}},
}};
// clang-format on

}  // namespace

// Takes a slot from 1 to 5 and does no range check of its own; ChapterHub asks for lines only
// after hasCard has accepted the slot. The lines come back in the order of the captions, which is
// the order their voices are numbered in.
std::vector<NarrationPanel::Line> ChapterCards::linesOf(int slot) const {
  std::vector<NarrationPanel::Line> lines;
  int number = 0;
  for (const char* caption : cards[slot].captions) {
    // The number is raised before use, so voices start at 1: chapter 2, slot 1, second caption
    // gives "2Sub_1_sound_2.mp3". The voices of chapters 3 and 4 have a single {}, which takes the
    // slot, and fmt ignores the spare argument. Their cards must therefore keep to one caption, or
    // two lines would share a voice file. fmt::runtime is needed because the pattern is read from
    // the table and is not a compile-time constant.
    lines.push_back({caption, fmt::format(fmt::runtime(voices), slot, ++number), lineDelay});
  }
  return lines;
}

// Returns a reference into a constant table that lasts as long as the program, so a hub can hold
// on to it without a copy.
const ChapterCards& cardsOf(int chapter) { return kChapters[chapter]; }

}  // namespace fw
