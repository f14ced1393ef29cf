#include "activities/prince_rescue/tent_activity.h"

namespace fw {

TentActivity::TentActivity(const char* screen) : Activity({.screen = screen}) {
  // In two rows the buttons leave the middle of the top edge to the fish counter.
  constexpr Point kRow{0, 105};
  coinPanel->PlayArea_Btn->setPosition(coinPanel->Level_Btn->position() - kRow);
  coinPanel->Youtube_Btn->setPosition(coinPanel->More_Btn->position() - kRow);
}

Skeleton* TentActivity::addMermaid(Point at) {
  return add<Skeleton>("MermaidEating.json", 0.5f).at(at).timeScale(0.4f).playing("Normal");
}

void TentActivity::addTentBook() {
  addTaskBook({.page = "Eating_View_Book.png",
               .ticks = tickColumn(7),
               .binding = {"book_button_.png", "SP_apple_cut_screen.png", "Cancel_Button_.png"},
               .squashOnTick = false});
}

void TentActivity::lock() {
  locked_ = true;
  unschedule(&TentActivity::touchmanage);
}

}  // namespace fw
