// The browser host's imports, as library.js defines and documents them.
#pragma once

#include <cstdint>

extern "C" {
int host_window_create(int style, int width, int height, const char* caption);
void host_window_set_style(int window, int style);
void host_window_set_caption(int window, const char* caption);
void host_window_set_client_size(int window, int width, int height);
// An `owner` of 0 shows the window over the page itself, as for an error box made with no window
// under it.
void host_window_show(int window, int owner);
void host_window_hide(int window);
void host_window_set_modal(int window, int modal);
void host_window_set_cross_cursor(int window, int cross);
void host_window_focus_first_control(int window);
void host_window_destroy(int window);
void host_window_present(int window, const void* pixels, int pixelsWidth, int pixelsHeight, int x, int y, int width,
                         int height);
// `parent` is the number of a window or of another control. WebControl creates its box with empty
// bounds and places it later with host_control_set_bounds.
int host_control_create(int parent, int x, int y, int width, int height);
// Comes before the strokes of each painting: WebControl::Paint calls it, then hands the control a
// painter for the same number.
void host_paint_begin(int control);
void host_paint_fill(int control, uint32_t color, int x, int y, int width, int height);
void host_paint_picture(int control, const void* pixels, int pictureWidth, int pictureHeight, int x, int y,
                        int width, int height);
void host_paint_text(int control, const char* text, const char* family, int pixels, int style, uint32_t color,
                     int x, int y, int width, int height, int align, int crisp);
// Takes a width and a height, not the right and bottom edges a TRect holds.
void host_control_set_bounds(int control, int x, int y, int width, int height);
// Also how a control leaves the page: there is no call to destroy one, so WebControl's destructor
// hides it.
void host_control_set_visible(int control, int visible);
void host_control_set_hint(int control, const char* text);
// Returns no number: a text box or a button goes by the number of the control it covers.
void host_textbox_create(int control);
// Sets all three at once, so a caller that changes one must pass the other two again.
void host_textbox_set_style(int control, int frame, int scrollBar, int wrap);
void host_textbox_set_look(int control, const char* family, int pixels, int style, uint32_t background,
                           uint32_t color);
void host_textbox_set_text(int control, const char* text);
// The caller owns the returned text and must release it with free, as WebTextBox::Text does.
char* host_textbox_text(int control);
void host_textbox_type(int control, const char* key, const char* typed);
void host_button_create(int control, const char* caption);
void host_button_set_caption(int control, const char* caption);
void host_button_set_font(int control, const char* family, int pixels, int style);
void host_button_set_default(int control, int isDefault);
int host_timer_start(int interval, int repeat);
void host_timer_stop(int timer);
int host_loop_create();
void host_loop_exec(int loop);
void host_loop_quit(int loop);
// Returns a window number: the box is shown, hidden and destroyed with the host_window calls, and
// its close arrives through orvel_web_close.
int host_message_box_create(const char* text, const char* caption);
void host_app_set_title(const char* title);
void host_app_set_icon(const void* pixels, int width, int height);
// Takes the same pixels and style as the calls that set a face's font, so that text is measured in
// the font it is shown in.
int host_font_cell_height(const char* family, int pixels, int style);
void host_beep();
uint8_t* host_replay_take(int* size, int* fast, int* hold);
char* host_replay_url();
char* host_query(const char* name);
void host_offer_download(const uint8_t* bytes, int size, const char* name);
void host_offer_save();
void host_replay_on_restart(const uint8_t* bytes, int size, const char* name);
void host_summary(const char* line);
void host_status(const char* line);
}
