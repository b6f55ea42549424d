// The main window's panels that show the week and the night as the rules leave them: the sun
// times and the weather, the command points, the message list, the event clip's panel and the
// session's player names. Called by the window layer's notifications (windows/main/
// notifications_calendar.cpp); each reads what it shows from the game.
#pragma once

#include <string>
#include <vector>

namespace kav {

struct Game;

// "Sunset: 1951" and "Sunrise: 0420" of the game's week.
void Show_Sun_Times_Labels(Game& g);
// The weather panel: moon, cloud pictures and captions, the light bar and the world's frame, by
// day or by night; then the sun times.
void Draw_Weather_Panel_Controls(Game& g);

// The player's command points where he reads them: the label, " Command Points: 12", and, while
// the week's special-events card is open, the card's line of available points, so that a spend
// or a refund made with the card on show (a raid, a transfer, research) reads alike in both.
void Show_Command_Points_Label(Game& g, int points);
// The special-events card's line, "Available Command Points:  12".
void Show_Card_Command_Points(Game& g, int points);
// The label flashes (its timer) to catch the player's eye.
void Flash_Command_Points_Label(Game& g);

// The message list shows the game's lines in use, the newest selected.
void Show_Message_List(Game& g);
// The message list is emptied and the game's tick runs at the game's interval.
void Clear_Message_List_And_Speed(Game& g);

// The clip panel: its label before a clip plays ("Video - Error"), then with the clip's number.
void Show_Clip_Label_Due(Game& g);
void Show_Clip_Label_Loading(Game& g, int clip);
// The frame by the player's side with the caption, and the surface brought out.
void Show_Clip_Panel(Game& g, const std::string& caption);
// The video timer: the next clip may play after `playMs` and a grace.
void Arm_Clip_Timer(Game& g, int playMs);
void Stop_Clip_Timer(Game& g);
void Hide_Clip_Panel(Game& g);

// The host window's labels name the first two players of the session.
void Show_Host_Window_Players(Game& g, const std::vector<std::string>& names);

}  // namespace kav
