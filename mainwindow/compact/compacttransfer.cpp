/*
 * Binds the common transfer to the image's bytes and passes the global form as a function,
 * evaluated when called.
 */
#include "mainwindow/compact/compacttransfer.h"

#include "link/exchange/kommcompactform.h"

namespace {
ControllerTransferDialog *programDialog() { return KommCompactForm; }
} // namespace

KommCompactTransfer::KommCompactTransfer(CompactSettings &image, TKommCompactForm *form)
    : KommTransfer(std::span(image.data(), size_t(image.size())), programDialog, form) {}
