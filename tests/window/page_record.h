// A gallery run offscreen on a size of its own, page by page: the hooks it is
// given in place of its flips, waits and page announcements record what each
// page holds, and expect_pages checks it.
#pragma once

#include <string>

namespace page_record {

// Forgets the last run; then hand count_flip, keep_page and keep_announcement
// to the gallery's run.
void start();
void count_flip();
void keep_page();
void keep_announcement(int page, int pages, int figures, int before, int total);

// The run drew count figures, per_page to a page: the pages follow as many as
// needed, each full but the last, each announced as "page i of N" before its
// figures; on each page the figures, counted as groups of connected non-white
// pixels, are as many as the figures drawn there (none touches another, none
// is split), and none reaches the window's outermost rows and columns. label
// names the size in the failures.
void expect_pages(long long count, int per_page, const std::string& label);

} // namespace page_record
