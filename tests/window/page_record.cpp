/*
 * Records a gallery run page by page, then compares the record with the layout expected. Flips
 * raise a running count, and a wait closes the page by storing that count with a picture of
 * raster::screen. Announcements are checked against the closed pages as they arrive, the rest
 * afterwards in expect_pages. This state outlives a run, so start must come first.
 */
#include "page_record.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "picture.h"
#include "raster/raster.h"

namespace page_record {

namespace {

int flips_on_page;
std::vector<int> flips_per_page;
std::vector<Picture> pages_drawn;
std::vector<std::pair<int, int>> announced;  // (page, pages)

} // namespace

void start()
{
    flips_on_page = 0;
    flips_per_page.clear();
    pages_drawn.clear();
    announced.clear();
}

void count_flip()
{
    ++flips_on_page;
}

void keep_page()
{
    // Both lists grow together, so one index serves a page's count and its picture.
    flips_per_page.push_back(flips_on_page);
    flips_on_page = 0;
    pages_drawn.push_back(picture_of(raster::screen));
}

void keep_announcement(int page, int pages, int figures, int before, int total)
{
    announced.emplace_back(page, pages);
    int drawn = 0;
    // Flips since the last wait are left out: after closed pages of 12 and 12 figures, before must
    // be 24.
    for (const int flips : flips_per_page)
        drawn += flips;
    EXPECT_EQ(before, drawn) << "page " << page;
    EXPECT_LE(before + figures, total) << "page " << page;
}

void expect_pages(long long count, int per_page, const std::string& label)
{
    ASSERT_GT(per_page, 0) << label;
    // Rounds up: 25 figures at 12 to a page make (25 + 11) / 12 = 3 pages.
    const int pages = static_cast<int>((count + per_page - 1) / per_page);
    // These two stop the function on a mismatch, because the loop below indexes the lists up to
    // pages.
    ASSERT_EQ(static_cast<int>(pages_drawn.size()), pages) << label;
    ASSERT_EQ(static_cast<int>(announced.size()), pages) << label;
    long long drawn = 0;
    for (int page = 0; page < pages; ++page) {
        const int on_page = flips_per_page[page];
        drawn += on_page;
        EXPECT_EQ(announced[page], std::make_pair(page + 1, pages)) << label;
        if (page + 1 < pages) {
            EXPECT_EQ(on_page, per_page) << label << ", page " << page + 1;
        }
        EXPECT_EQ(figure_count(pages_drawn[page]), on_page) << label << ", page " << page + 1;
        const Box box = bounding_box(pages_drawn[page]);
        EXPECT_GE(box.left, 1) << label;
        EXPECT_GE(box.top, 1) << label;
        EXPECT_LE(box.right, raster::window_width - 2) << label;
        EXPECT_LE(box.bottom, raster::window_height - 2) << label;
    }
    EXPECT_EQ(drawn, count) << label;
}

} // namespace page_record
