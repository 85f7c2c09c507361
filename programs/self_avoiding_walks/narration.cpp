/*
 * Turns the page and count figures handed over by the gallery into explanatory paragraphs, keeping
 * no state of its own. The page paragraph is meant to be written before the page's first walk is
 * drawn, the count paragraph after the last one.
 */
#include "narration.h"

#include <cstdio>

#include "console/transcript.h"

void narrate_page(const self_avoiding_walks_instance& walks, int page, int pages, int figures, int before,
                  int total)
{
    const int k = walks.k;
    if (page > 1)
        console::explain("Page %d of %d: the %d-step walks continued.", page, pages, k);
    else
        console::explain("Page %d of %d: self-avoiding walks of %d step%s on the square lattice, each step one unit"
                     " right, up, left or down to a point not visited before, the first step up; the ring marks"
                     " the start.",
                     page, pages, k, k == 1 ? "" : "s");
    if (page == 1) {
        // The method and the symmetry argument hold for the whole gallery, so they are told on the
        // first page only.
        console::explain("A depth-first search builds them: from the last point it tries right, up, left, down"
                         " in turn, keeps a step that reaches a new point, and draws the walk once it has %d"
                         " step%s. Each walk comes from exactly one sequence of choices, so it is drawn exactly"
                         " once; the choices are finitely many, so the search ends.",
                         k, k == 1 ? "" : "s");
        console::explain("Quarter turns about the start carry these walks, one for one, onto those whose first"
                         " step is left, down or right, so all %d-step walks number four times these. After the"
                         " last page the program prints \"Nombre(%d)=\" (Nombre = number) and their count.",
                         k, k);
    }
    // before counts the walks on earlier pages, hence the + 1: with before = 100 and figures = 95
    // the line reads "walks 101 to 195".
    console::explain("This page holds walks %d to %d of %d.", before + 1, before + figures, total);
    // On a pipe, the paragraph goes out with its page rather than at the end.
    std::fflush(stdout);
}

void narrate_count(int k, int count)
{
    // The verb takes its s exactly when the noun does not: "1 self-avoiding walk of 1 step starts
    // up", but "195 self-avoiding walks of 6 steps start up". For 195 the total is 4 · 195 = 780.
    console::explain("%d self-avoiding walk%s of %d step%s start%s up; with the other three first steps,"
                     " 4 · %d = %d walks in all.",
                     count, count == 1 ? "" : "s", k, k == 1 ? "" : "s", count == 1 ? "s" : "", count, 4 * count);
}
