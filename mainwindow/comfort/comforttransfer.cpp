/*
 * Hands the whole settings image to KommTransfer as one byte span, with a function that supplies
 * the dialog.
 */
#include "mainwindow/comfort/comforttransfer.h"

#include "link/exchange/kommcomfortform.h"

namespace {
ControllerTransferDialog *programDialog() { return KommComfortForm; }
} // namespace

KommComfortTransfer::KommComfortTransfer(ComfortSettings &image, TKommComfortForm *form)
    : KommTransfer(std::span(image.data(), size_t(image.size())), programDialog, form) {}
