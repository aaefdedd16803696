#pragma once
// Where the controls of an analysis window stand, in twips, as the windows
// were designed: one table per window group, and the places the profile's
// look chooses between (the frame, the draw counter). A place whose width is
// 0 stands for a control the window does not have.

#include "analysis/WindowProfile.h"

#include <Qt>

namespace zq {

struct TwipsPoint {
    int left = 0;
    int top = 0;
};

// A place counted from a point instead of the window's top left.
constexpr TwipsRect placedFrom(TwipsPoint origin, const TwipsRect &r)
{
    return {origin.left + r.left, origin.top + r.top, r.width, r.height};
}

// A slot's column, each place from the column's top left: the park button
// with its picture, the restore button, the parking label, the slot, and in
// the 6-, 12- and 20-number windows "+", "-" and "go".
struct SlotColumnPlaces {
    TwipsRect park, restore, parkLabel, slot, plus, minus, go;
};

// The slots' columns, pitch apart from the first; after perLine columns the
// next line starts lineStep lower.
struct SlotPlaces {
    TwipsPoint first;
    int pitch = 0;
    int perLine = 0;
    int lineStep = 0;
    SlotColumnPlaces column;

    // The top left of slot k's column (k from 0).
    constexpr TwipsPoint columnOf(int k) const
    {
        return {first.left + pitch * (k % perLine), first.top + lineStep * (k / perLine)};
    }
};

// A caption and the row of fields it names: the first field, the others
// width wide, gap apart.
struct CaptionedRowPlaces {
    TwipsRect caption;
    Qt::Alignment captionAlign;
    TwipsRect first;
    int width = 0;
    int gap = 0;
};

// The counters' line "6 er" .. "3 er", from the line's start: the first
// counter and its caption, the next ones pitch further right.
struct CounterPlaces {
    TwipsRect counter, caption;
    int pitch = 0;
};

// "Ergebnis von", the draw counter and "Ziehungen", from the start of the
// counters' line; width 0: hidden.
struct DrawCounterPlaces {
    TwipsRect from, counter, draws;
    Qt::Alignment fromAlign, drawsAlign;
};

// While go rows run: which row, the checks left in it, and the chain's
// checks left, each with its title.
struct GoLabelPlaces {
    TwipsRect rowTitle, checksTitle, combinationsTitle;
    TwipsRect rowNumber, checks, combinations;
};

// The record buttons: those of the board from its bottom left, those of the
// container from its bottom left.
struct RecordButtonPlaces {
    TwipsRect recheckBoard, clearBoard, toContainer;
    TwipsRect recheckContainer, mark, unmark, remove;
};

// Menu, default size, maximise, close, help and quit.
struct FramePlaces {
    TwipsRect menu, restore, maximise, close, help, quit;
};

// The windows of 6, 12 and 20 numbers.
struct GeneratorPlaces {
    TwipsRect history;      // its height: the window's resting height
    SlotPlaces numberGroup;
    CaptionedRowPlaces statCopies;
    TwipsRect slide, check, random, checkAll, count, seconds;
    TwipsPoint counters;    // the counters' line
    GoLabelPlaces goLabels;
    TwipsRect checkDraw, removeMarks;
    TwipsRect board, container;
    TwipsRect waitText;
};

// The filter windows.
struct FilterPlaces {
    SlotPlaces numberGroup;
    TwipsRect parkAll, fillAll, check, count;
    TwipsRect sweepPark, sweepAdd;
    // One caption over both sweep buttons, or one over each.
    TwipsRect sweepCaptions, sweepParkCaption, sweepAddCaption;
    TwipsRect countsTitle, testCaption, testCount, excludedCaption, excludedCount;
    TwipsRect seconds;
    // The covering options, from the look's left edge.
    TwipsRect coveringOff, coveringOn;
    TwipsRect newHistory, newContainer;
    TwipsRect history;
    TwipsPoint counters;
    TwipsRect board, container;
    TwipsRect waitText;
};

// The automatic-run windows.
struct AutoPlaces {
    TwipsRect historyTitle, history;
    SlotPlaces numberGroup;
    TwipsRect stop, smallStop;
    TwipsRect firstRun;     // the run buttons, one below the other
    int runPitch = 0;
    TwipsRect count;
    TwipsRect runCounter, runOf;
    double runCounterPoints = 0;
    TwipsRect seconds;
    TwipsRect board, toContainer, openContainer, closeContainer, container;
    TwipsRect waitText;
};

// Pixel sizes of the buttons' pictures.
struct PicturePixels {
    int park, restore, clear, windowSize, close, help, stop, bigStop, sweep;
};

const GeneratorPlaces &generatorPlaces(WindowGroup group);
const FilterPlaces &filterPlaces();
const AutoPlaces &autoPlaces();
const FramePlaces &framePlaces(FramePlace place);
const DrawCounterPlaces &drawCounterPlaces(DrawCounterPlace place);
const CounterPlaces &counterPlaces();
const RecordButtonPlaces &recordButtonPlaces();
// A record grid's title, from the grid's top left.
const TwipsRect &gridTitlePlace();
const PicturePixels &picturePixels();

} // namespace zq
