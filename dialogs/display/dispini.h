#pragma once
// The record in which an owner places a value display and takes back its
// place and settings. It lives in memory only: no file or device holds its
// bytes, so its texts are strings kept within their lengths.
#include <QColor>
#include <QString>

struct TDispIni {
    static constexpr int kTitleLength = 20;
    static constexpr int kUnitLength = 5;

    QString title; // at most kTitleLength characters
    int left = 0;
    int top = 0;
    int size = 120; // the normal width, also while shrunk
    bool shrunk = false;
    bool visible = true;
    QString unit; // at most kUnitLength characters
    int decimals = 1;
    float factor = 1.0f;
    QColor colour;
};
