// Plain text out of a rich-text document, for the read-only text view.
#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

// True when the bytes are a rich-text document ("{\rtf" at the start).
bool is_rtf(std::string_view bytes);

// The document's text in Windows-1252: paragraphs end in "\r\n", tabs stay tabs, "\'hh"
// escapes become their bytes and "\uN" characters their Windows-1252 byte (dropped when there
// is none). Font, colour and style tables, pictures and other hidden destinations are left out;
// formatting is dropped.
std::string rtf_to_text(std::string_view rtf);

}  // namespace platform::ui
