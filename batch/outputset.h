#pragma once

// Several outputs of one row that are kept together or not at all (every
// audio track to its own file; the same holds for any set of outputs made
// from one input): each is written to its own temporary file and checked,
// and only when every one is fine do they all take their names. When one
// fails, or the row is stopped, none of them is left behind.

#include "engine/reason.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "batch/outputclaim.h"

class PartFile;
struct OutputCheck;

class OutputSet
{
public:
    struct Output
    {
        QString wanted;             // the output's own name, before any number
        QString target;             // the name it takes (wanted, or a numbered one)
        bool targetExisted = false; // a file of that name was there before
        std::unique_ptr<PartFile> part;
        // What the check of the finished file found; written on the job's
        // worker before the job reports.
        std::shared_ptr<OutputCheck> check;
    };

    OutputSet();
    ~OutputSet(); // discards every temporary file not committed
    OutputSet(const OutputSet &) = delete;
    OutputSet &operator=(const OutputSet &) = delete;

    // Adds an output to be written as `target` (`wanted` before any number).
    void add(const QString &wanted, const QString &target);
    // Makes every output's temporary file; on failure none is left and
    // `error` says why.
    bool createParts(Reason *error = nullptr);

    std::vector<Output> &outputs() { return m_outputs; }
    const std::vector<Output> &outputs() const { return m_outputs; }
    QStringList targets() const;

    // How a name found taken at commit time is handled, by whether a file
    // of that name was there before the row started.
    using Policy = std::function<OutputClaim::IfTaken(bool targetExisted)>;
    // The next free name after `wanted`.
    using NextName = std::function<QString(const QString &wanted)>;
    // Puts every output in place, in order. Done when all took their names
    // (`targets()` then holds them); otherwise the ones already in place are
    // removed again, the rest discarded, and `error` says why (Skipped: a
    // name was taken and is left alone).
    OutputClaim::Outcome commitAll(const Policy &policy, const NextName &nextName, Reason *error = nullptr);
    // Drops every temporary file.
    void discardAll();

private:
    std::vector<Output> m_outputs;
};
