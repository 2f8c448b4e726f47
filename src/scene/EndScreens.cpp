/*
 * Builds four hidden full-screen overlays on one canvas (win, game over, high scores, statistics)
 * and the two main-menu entries that open the last two. Each builder takes a shade and card from
 * Screen, stacks rows on the card and wires its buttons. Labels and buttons are recorded in the
 * canvas's EndScreenView, and the win and game-over screens in the GUILink. Texts that change are
 * pulled: a TextMirror gets a function that reads the component holding the value. The view and
 * the saver must exist before the screens, which keep references to them.
 */
#include "scene/EndScreens.h"

#include <string>

#include "core/ScoreBoard.h"
#include "core/ScorePuller.h"
#include "core/ScoreSaver.h"
#include "core/ShowStats.h"
#include "runtime/ui/Canvas.h"
#include "scene/ControlWiring.h"
#include "scene/Palette.h"
#include "scene/UiKit.h"
#include "ui/EndScreenView.h"
#include "ui/MainMenu.h"
#include "ui/OverlayPanel.h"
#include "ui/TextMirror.h"

namespace myrmica {

namespace {

// A full-screen shade with a centred card; the screen starts hidden.
rt::SceneObject& Screen(rt::SceneObject& canvas, std::string name, rt::Vec2 cardSize, rt::Color edge, rt::SceneObject*& card) {
    // The card goes back through the `card` parameter because callers need both objects: the
    // screen to show and hide, the card to fill.
    auto& screen = kit::Fill(canvas, std::move(name));
    screen.AddComponent<rt::Image>(palette::kShade);
    // Covers what lies below it: only its own controls can be used.
    screen.AddComponent<OverlayPanel>();
    card = &kit::Box(screen, "Card", {0.5f, 0.5f}, {}, cardSize);
    kit::Card(*card, palette::kCard, palette::kCardRadius, edge);
    // Already inactive when it is returned, so the callers add their rows and components to a
    // hidden screen.
    screen.SetActive(false);
    return screen;
}

rt::SceneObject& Row(rt::SceneObject& card, std::string name, float y, float height) {
    // Leaves 50 pixels free on either side: a card 1100 wide gives rows of 1000. The card has a
    // single anchor point, so its sizeDelta is its real size and can be read before any layout
    // pass.
    const float width = card.GetComponent<rt::RectTransform>()->sizeDelta.x - 100.f;
    return kit::Box(card, std::move(name), {0.5f, 0.f}, {0.f, y}, {width, height}, {0.5f, 0.f});
}

// Hangs a button of fixed size 44 pixels above the card's bottom edge. `x` shifts it from the
// middle, for cards with two buttons side by side.
rt::Button& BottomButton(rt::SceneObject& card, std::string name, std::string termKey, const kit::ButtonStyle& style,
                         std::string_view emoji, float x = 0.f) {
    auto& o = kit::Box(card, std::move(name), {0.5f, 1.f}, {x, -44.f}, {440.f, 110.f}, {0.5f, 1.f});
    return kit::Button(o, std::move(termKey), style, emoji);
}

// A score label that enters (or only compares) the score when its screen opens.
rt::Label& ScoreLabel(rt::SceneObject& row, ScoreSaver& saver, bool saving) {
    auto& label = kit::Text(row, {}, 56.f, palette::kAmber, true);
    auto& puller = row.AddComponent<ScorePuller>();
    // Both score labels share the one saver on the canvas; `saving` decides which of them enters
    // the score.
    puller.savingScript = &saver;
    puller.savingEnabled = saving;
    // The label is never written directly here: the mirror takes its text from the puller, which
    // sits on the same object and so lives as long as the mirror.
    row.AddComponent<TextMirror>(&label, [&puller] { return puller.text; });
    return label;
}

void BuildWinScreen(rt::SceneObject& canvas, GUILink& link, EndScreenView& view, ScoreSaver& saver) {
    rt::SceneObject* card = nullptr;
    auto& screen = Screen(canvas, "winScreen", {1100.f, 700.f}, palette::kAmber, card);
    kit::Emoji(Row(*card, "Trophy", 40.f, 130.f), "🏆");
    kit::Term(Row(*card, "Title", 180.f, 90.f), "WinScreen/Title", 60.f, palette::kAmber, true);
    kit::Term(Row(*card, "Text", 280.f, 110.f), "WinScreen/Text", 36.f, palette::kCream);
    // Only compares the score, as the game goes on after a win; the game-over screen is the one
    // that enters it.
    view.winScore = &ScoreLabel(Row(*card, "winScore", 400.f, 90.f), saver, false);
    rt::Button& continueButton = BottomButton(*card, "continueButton", "WinScreen/Continue", kit::PrimaryButton(), "🐜");
    wiring::Wire(continueButton, [&view] { view.CloseWinScreen(); });
    // Screen has added the OverlayPanel, so the lookup finds it. Its closeButton is set to the
    // control that leaves the screen, here and in the other builders.
    screen.GetComponent<OverlayPanel>()->closeButton = &continueButton;
    view.continueButton = &continueButton;
    link.winScreen = &screen;
}

// Returns the control that opens the high-score board.
rt::Button& BuildGameOverScreen(rt::SceneObject& canvas, GUILink& link, EndScreenView& view, ScoreSaver& saver, Quit& quit) {
    rt::SceneObject* card = nullptr;
    auto& screen = Screen(canvas, "gameOverScreen", {1240.f, 800.f}, palette::kAlert, card);
    kit::Emoji(Row(*card, "Picture", 36.f, 120.f), "🪦");
    view.gameOverTitle = &kit::Text(Row(*card, "gameOverTitle", 170.f, 100.f), {}, 50.f, palette::kCream, true);
    auto& explanation = kit::Text(Row(*card, "gameOverAddDescribtion", 280.f, 150.f), {}, 34.f, palette::kSand);
    // This label goes to the link, not to the view like the title above.
    link.gameOverAddDescribtion = &explanation;
    kit::Term(Row(*card, "ScoreCaption", 450.f, 50.f), "EndScreen/Score", 34.f, palette::kSand, true);
    // Score and the new-best mark on the line below it.
    view.gameOverScore = &ScoreLabel(Row(*card, "gameOverScore", 500.f, 130.f), saver, true);
    // Shifts of -240 and 240 with a width of 440 put the buttons at -460 to -20 and 20 to 460,
    // which leaves 40 pixels between them.
    rt::Button& menuButton = BottomButton(*card, "menuButton", "EndScreen/BackToMenu", kit::PrimaryButton(), "🏠", -240.f);
    wiring::Wire(menuButton, [&quit] { quit.Restart(); });
    screen.GetComponent<OverlayPanel>()->closeButton = &menuButton;
    view.menuButton = &menuButton;
    link.gameOverScreen = &screen;
    rt::Button& highScores = BottomButton(*card, "highScoresButton", "Menu/HighScores", kit::SecondaryButton(), "🏅", 240.f);
    view.highScoresButton = &highScores;
    return highScores;
}

// For the screens that are opened by a button and simply hidden again; nothing is destroyed, so
// they can be reopened any number of times.
void BackButton(rt::SceneObject& card, rt::SceneObject& screen) {
    auto& back = BottomButton(card, "backButton", "EndScreen/Back", kit::SecondaryButton(), "↩️");
    wiring::Wire(back, [&screen] { screen.SetActive(false); });
    screen.GetComponent<OverlayPanel>()->closeButton = &back;
}

rt::SceneObject& BuildScoreBoard(rt::SceneObject& canvas, EndScreenView& view) {
    rt::SceneObject* card = nullptr;
    auto& screen = Screen(canvas, "ScoreBoard", {900.f, 820.f}, palette::kCardEdge, card);
    kit::Term(Row(*card, "Title", 40.f, 90.f), "ScoreBoard/Title", 56.f, palette::kAmber, true);
    auto& board = screen.AddComponent<ScoreBoard>();
    for (int rank = 0; rank < ScoreSaver::kRanks; ++rank) {
        // Rank 0 is the best place and sits at 160, rank 1 at 252, and so on in steps of 92, which
        // leaves 12 pixels between rows. A higher ScoreSaver::kRanks would need a taller card.
        auto& row = Row(*card, "hscores" + std::to_string(rank), 160.f + 92.f * static_cast<float>(rank), 80.f);
        kit::Card(row, palette::kEarthDeep.WithAlpha(rank == 0 ? 0.9f : 0.6f), 18.f).raycastTarget = false;
        auto& label = kit::Text(row, {}, 42.f, rank == 0 ? palette::kAmber : palette::kCream, rank == 0);
        const auto index = static_cast<std::size_t>(rank);
        // The same index addresses the view's label and the board's line, so both arrays need at
        // least kRanks places.
        view.hscores[index] = &label;
        // After the board on the screen object, so that the lines are fresh when it opens.
        screen.AddComponent<TextMirror>(&label, [&board, index] { return board.hscores[index]; });
    }
    BackButton(*card, screen);
    return screen;
}

rt::SceneObject& BuildStatistics(rt::SceneObject& canvas, EndScreenView& view) {
    rt::SceneObject* card = nullptr;
    auto& screen = Screen(canvas, "ShowStats", {1000.f, 820.f}, palette::kCardEdge, card);
    kit::Term(Row(*card, "Title", 40.f, 90.f), "Stats/Title", 56.f, palette::kAmber, true);
    auto& stats = screen.AddComponent<ShowStats>();
    // Pairs a label slot of the view with a text of ShowStats through pointers to members, so one
    // loop can build all the rows. A further statistic needs a member in both classes and a line
    // here.
    const struct {
        const char* field;
        const char* emoji;
        const char* term;
        rt::Weak<rt::Label> EndScreenView::*label;
        std::string ShowStats::*text;
    } rows[] = {
        {"workers", "🐜", "Stats/Workers", &EndScreenView::workers, &ShowStats::workers},
        {"soldiers", "🛡️", "Stats/Soldiers", &EndScreenView::soldiers, &ShowStats::soldiers},
        {"drones", "🪽", "Stats/Drones", &EndScreenView::drones, &ShowStats::drones},
        {"chd", "🍯", "Stats/CHD", &EndScreenView::chd, &ShowStats::chd},
        {"prot", "🍖", "Stats/Prot", &EndScreenView::prot, &ShowStats::prot},
    };
    float y = 160.f;
    for (const auto& r : rows) {
        auto& row = Row(*card, std::string(r.field) + "Row", y, 80.f);
        kit::Card(row, palette::kEarthDeep.WithAlpha(0.6f), 18.f).raycastTarget = false;
        kit::Emoji(kit::Box(row, "Icon", {0.f, 0.5f}, {20.f, 0.f}, {56.f, 56.f}, {0.f, 0.5f}), r.emoji);
        auto& caption =
            kit::Term(kit::Box(row, "Caption", {0.f, 0.5f}, {96.f, 0.f}, {560.f, 70.f}, {0.f, 0.5f}), r.term, 36.f, palette::kCream);
        caption.horizontalAlignment = rt::Label::HorizontalAlignment::Left;
        auto& value =
            kit::Text(kit::Box(row, r.field, {1.f, 0.5f}, {-24.f, 0.f}, {220.f, 70.f}, {1.f, 0.5f}), {}, 42.f, palette::kAmber, true);
        value.horizontalAlignment = rt::Label::HorizontalAlignment::Right;
        // For the "drones" row this is view.drones = &value.
        view.*r.label = &value;
        // `text` is a copy of the member pointer, because the table is local and gone by the time
        // the mirror reads; `stats` is a component on the same screen object.
        screen.AddComponent<TextMirror>(&value, [&stats, text = r.text] { return stats.*text; });
        y += 92.f;
    }
    BackButton(*card, screen);
    return screen;
}

// Two controls at the menu's bottom-left, clear of its entries.
void BuildMenuEntries(GUILink& link, rt::SceneObject& scoreBoard, rt::SceneObject& statistics) {
    auto* menu = link.mainMenu.get();
    // Without a main menu the entries are left out; the screens themselves are built all the same.
    if (!menu) return;
    // Wide enough for the longest caption in one line, so that both read at one size.
    auto& row = kit::Box(*menu, "EndScreenEntries", {0.f, 1.f}, {90.f, -60.f}, {760.f, 110.f}, {0.f, 1.f});
    // A copy, so the smaller font stays with these two entries.
    kit::ButtonStyle style = kit::SecondaryButton();
    style.fontSize = 36.f;
    auto entry = [&](std::string name, std::string term, std::string_view emoji, rt::Vec2 anchor,
                     rt::SceneObject& screen) -> rt::SceneObject& {
        // The anchor serves as the pivot too: {0, 0.5} sets the entry flush with the row's left
        // edge, {1, 0.5} with its right. Two widths of 370 in a row of 760 leave 20 pixels between
        // them.
        auto& o = kit::Box(row, std::move(name), anchor, {}, {370.f, 110.f}, anchor);
        // `screen` is itself a reference, so the click handler refers to the screen object and not
        // to this lambda's parameter.
        wiring::Wire(kit::Button(o, std::move(term), style, emoji), [&screen] { screen.SetActive(true); });
        return o;
    };
    auto& highScores = entry("highScoresButton", "Menu/HighScores", "🏅", {0.f, 0.5f}, scoreBoard);
    auto& statisticsEntry = entry("statisticsButton", "Menu/Statistics", "📊", {1.f, 0.5f}, statistics);
    // The entries work without a MainMenu component, since their clicks are wired above; it is
    // only told about them when there is one.
    if (auto* mainMenu = menu->GetComponent<MainMenu>()) {
        mainMenu->highScoresButton = &highScores;
        mainMenu->statisticsButton = &statisticsEntry;
    }
}

} // namespace

// Call this once the link has its main menu, as the menu entries are added at the end.
// `sortingOrder` places the whole canvas among the scene's other root canvases: a higher one draws
// later and takes the pointer first.
void BuildEndScreens(rt::Scene& scene, GUILink& link, Quit& quit, int sortingOrder) {
    auto& canvas = scene.CreateObject("EndScreenCanvas");
    canvas.AddComponent<rt::Canvas>().sortingOrder = sortingOrder;
    auto& view = canvas.AddComponent<EndScreenView>();
    auto& saver = canvas.AddComponent<ScoreSaver>();
    // Later screens draw over earlier ones: a dead colony's screen over the win screen of its
    // last turn, the board and the statistics over the game-over screen that opens them.
    BuildWinScreen(canvas, link, view, saver);
    auto& highScores = BuildGameOverScreen(canvas, link, view, saver, quit);
    auto& scoreBoard = BuildScoreBoard(canvas, view);
    auto& statistics = BuildStatistics(canvas, view);
    // Wired here and not in BuildGameOverScreen, because the board has to be created after that
    // screen to draw over it and does not exist while it is built.
    wiring::Wire(highScores, [&scoreBoard] { scoreBoard.SetActive(true); });
    BuildMenuEntries(link, scoreBoard, statistics);
}

} // namespace myrmica
