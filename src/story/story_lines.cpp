/*
 * Turns a chapter's script into the lines that the narration panel speaks and shows. The scripts
 * lie in one constant table, in chapter order, and a script pairs one pattern for its voice files
 * with a list of captions. A caption carries no number of its own: its place in the list picks its
 * recording, so text, order and sound files have to change together. The lookup builds a new list
 * on each call and keeps nothing between calls.
 */
#include "story/story_lines.h"

#include "frame/numbered.h"

namespace fw {
namespace {

// One line of narration. It names no voice file, because its place in the script gives the number
// for that.
struct Caption {
  const char* text;
  // Left out, it stays empty, which is not the same as 0: "Prince Korvane helped her..." asks for
  // a delay of 0, while "That storm ruined everything outside." asks for none. Both reach the
  // panel as they stand, so writing 0 into an entry without a delay changes what the panel is
  // told.
  std::optional<float> delay = std::nullopt;
};

// One chapter's narration. Its place in the table is its chapter number, so scripts can't be
// reordered or dropped without moving the later chapters.
struct Script {
  // A pattern with one %d, which takes the caption's number, counted from 1 and without leading
  // zeros.
  const char* voices;
  // In the order of telling. A caption added or removed in the middle shifts the voice number of
  // each one after it, so those recordings need new numbers too.
  std::vector<Caption> captions;
};

// A line's length sets its time, and so keeps it in step with the pictures and with assets/story/stories.sounds.
// clang-format off
const Numbered<Script, 5> kScripts{{
  // The royal wedding
  {"Story_%d_BriselM.mp3", {
    {"Princess Amarisse was going through jungle and met with an accident.", 3},
    {"Prince came to help her.", 1},
    {"Prince Korvane helped her and Princess fell madly in love with the prince.", 0},
    {"Princess wrote a love letter to the prince and shared her feelings to the prince.", 7},
    {"Princess thanked Prince and inviter him to her castle over a lunch.", 6},
    {"Prince read feelings and invitation card of a party at her castle.", 1},
    {"Prince Korvane didn't have good pair of cloths to attend that party.", 1.5f},
    {"She decided to do arrangements of that hall for her own wedding.", 1.5f},
    {"Prince got ready to marry a Princess And they lived happily ever after...", 2},
  }},
  // The castle garden
  {"2_level_2_Sound_%d.mp3", {
    {"There was a strom in that cold winter night."},
    {"That night was little heavy for Princess Neska as She was not well since long."},
    {"That storm ruined everything outside."},
    {"It broke the royal cart too."},
    {"It will take some time to fix it."},
    {"A deer is ruined badly."},
    {"Who did this inhuman thing to her?"},
    {"I need to help her."},
    {"Princess was passing happily from the jungle."},
    {"Oh my god.", 6},
    {"This is some kind of trap."},
    {"There is no one nearby."},
    {"Alex, are you ok?"},
    {"Stop ruining Castle Garden."},
    {"It took so many years to blossom those flowers & making that statue."},
  }},
  // The baby princess
  {"3level_Sound_%d.mp3", {
    {"Its was very scary night that day! Princess was all alone at her castle.", 1},
    {"Princess Zuzaza was enjoying evening time & Suddenly She got a labour pain."},
    {"There were no doctors around So she will be treated at the castle only."},
    {"Princess Zuzaza wanted a baby girl and she gave birth to Baby Princess Ella.", 1},
    {"She was so happy with the news.", 1},
    {"She was even excited to take care of her.", 1},
    {"After 6 years, Baby Ella grew up with the time.", 1},
    {"She was playing with her favourite flower.", 1},
    {"Witch came with bad intentions to kidnap baby princess."},
    {"Witch did black magic & kidnapped her."},
    {"Princess Zuzaza came but did not find baby princess.", 8},
    {"She called her name thrice Ella....... Ella....... Ella....... but she didn't find her."},
    {"Finally she made up her mind to get ready to face a witch."},
    {"Princess Zuzaza took her pet dragon Max and flew to save her child but got stuck in witch's magical wall.", 1.8f},
    {"Max was injured during that fall."},
    {"Let's take care of dragon first."},
    {"Max is completely fine now."},
    {"Zuzaza continued to fly and reached witch's location."},
    {"Princess Zuzaza calm Ella down and convince her that she will save her."},
  }},
  // The mermaid
  {"story_poster_corvel_%d.mp3", {
    {"Prince Jordan wake up in the beautiful sunny morning.", 5.5f},
    {"He wanted to go for hunting in the jungle.", 0.5f},
    {"Prince Jordan was going through jungle and saw a Mesmerising sword.", 0},
    {"He wanted to have that sword with him.", 0},
    {"He tried to pass that river with a horse but stucked somehow in the river.", 0},
    {"Help...... Help...... Help...... Medusa saw him and save him but mistakenly turned the Prince into stone.", 0},
    {"Medusa fell in love with that prince Jordan.", 1},
    {"She thought if I was a normal girl, Prince & Me can live a normal life together.", 1},
    {"So she requested a witch to turned her into a normal girl.", 1},
    {"Finally my dream of becoming a normal girl is true now.", 1},
    {"Medusa & Prince are on their way in search of each other. They met in jungle and went to Prince's castle.", 1},
    {"When they reached castle, she found out that the Prince is already married & decided to suicide.", 1},
  }},
  // The prince's rescue
  {"5_level_5_Sound_%d.mp3", {
    {"Prince Dav and Princess Vedori were doing a lovely conversation on a date & Suddenly weather changed."},
    {"Dragon came and kidnapped the Prince."},
    {"Boat turned around with wind and princess fell in the water."},
    {"Princess was stucked in the net."},
    {"She came on land."},
    {"She lost her courage but Princess made up her mind to rescue the Prince Dav."},
    {"Princess Vedori was on her way to rescue Prince Dav."},
    {"She decided to take a break on an island and do fishing and have a dinner first."},
    {"After spending a night at that island, she woke up on island."},
    {"She met a bear and told him what happened to her."},
    {"Bear show her a way to reach that dragon cave."},
    {"Princess reached to the cave & found Prince's ring outside a cave."},
    {"The dragon was torturing Prince Dav badly."},
    {"Princess was in love with that prince."},
    {"She couldn't see the pain of that prince & decided to rescue him."},
  }},
}};
// clang-format on

}  // namespace

// The chapter indexes the table directly, with no check here, so a caller must keep to 1 to 5. The
// scene tests its range before it asks.
std::vector<NarrationPanel::Line> storyLines(int chapter) {
  // A reference, as the table outlives the call and a copy would duplicate the whole list of
  // captions.
  const Script& script = kScripts[chapter];
  std::vector<NarrationPanel::Line> lines;
  // Starts at 0 because it is raised before each use, so that the first caption gets voice 1.
  int number = 0;
  // In chapter 1 the second caption becomes "Prince came to help her.", "Story_2_BriselM.mp3" and
  // a delay of 1. The number must rise once for each caption, even one without a delay, or the
  // later voices would speak the wrong text.
  for (const auto& [text, delay] : script.captions) lines.push_back({text, numbered(script.voices, ++number), delay});
  return lines;
}

}  // namespace fw
