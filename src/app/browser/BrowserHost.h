#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/AppOptions.h"
#include "app/GameApp.h"

namespace myrmica::app {

// The game in a browser page (the `web` build only). The page (pre.js) has mounted the data
// folder from IndexedDB before main runs; from then on:
//  - the page's animation frames drive the loop, one GameApp::Frame each;
//  - every change of the data folder (a save, a settings flush, a damaged save moved aside)
//    is copied back to IndexedDB at once, and the game is saved when the page goes out of
//    sight (the page's loop stops then, and a phone may close a hidden tab without a word);
//  - the page's own words (the "turn your phone" notice, the stopped notice) come from the
//    game's text table in the player's language;
//  - the page reads the game through read-only hooks (window.myrmica in pre.js): the save
//    record exactly as the driver's "dump save" prints it, and where a control or a map tile
//    is on the screen.
class BrowserHost {
public:
    static constexpr char kDataDir[] = "/data";    // mounted by pre.js
    static constexpr char kAssetDir[] = "/assets"; // packed by the build
    static constexpr char kFontDir[] = "/assets/fonts";

    // Never returns: the browser runs the game from its animation frames after this.
    [[noreturn]] static void Start(AppOptions options, GameApp::Clock::time_point started);

    // The save record as "dump save" gives it; empty outside a game.
    std::string DumpSave();
    // Where `what` is on the page, as JSON in CSS pixels: {"shown":..,"x":..,"y":..,"w":..,
    // "h":..} with x, y the top-left corner (a tile: its centre, w = h = 0). `what` is a control
    // as "dump ui" names it ("ActionBar.layEggButton"), "tile R C", or an object's name.
    // {"shown":false} when there is no such thing or it is hidden.
    std::string Locate(std::string_view what);
    // The page went out of sight or came back (see GameApp::SetInBackground).
    void SetInBackground(bool background);
    // Keeps a hook's answer alive until the next hook call.
    const char* Reply(std::string text);

private:
    BrowserHost(const AppOptions& options, GameApp::Clock::time_point started);
    static void RunFrame(void* host);
    void ShowPageTexts();

    std::unique_ptr<GameApp> app_;
    std::string reply_;
    unsigned textsRevision_ = 0;
    bool textsShown_ = false;
};

} // namespace myrmica::app
