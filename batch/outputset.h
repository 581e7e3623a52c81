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

class OutputSet
{
public:
    // Whether `path` holds what counts as an existing output: a regular file
    // with something in it (a folder or an empty file in its place does not).
    static bool holdsOutput(const QString &path);

    struct Output
    {
        QString wanted;             // the output's own name, before any number
        QString target;             // the name it takes (wanted, or a numbered one)
        bool targetExisted = false; // a file of that name was there before
        // What is there is a regular file with something in it: only such a
        // file can be this video's output, kept or asked about.
        bool holdsFile = false;
        // A set's output that is there already and stays as it is: only the
        // set's missing outputs are made.
        bool kept = false;
        Reason label; // how a set's messages name it ("track 2"); empty for a row's only output
        std::unique_ptr<PartFile> part;
        // Its .lrc's temporary file where lyrics are made, put in place
        // beside the output once the output is.
        std::unique_ptr<PartFile> lyricsPart;
    };

    OutputSet();
    ~OutputSet(); // discards every temporary file not committed
    OutputSet(const OutputSet &) = delete;
    OutputSet &operator=(const OutputSet &) = delete;

    // Adds an output to be written as `target` (`wanted` before any number).
    void add(const QString &wanted, const QString &target, const Reason &label = Reason());
    // Makes every output's temporary file; on failure none is left and
    // `error` says why.
    bool createParts(Reason *error = nullptr);

    std::vector<Output> &outputs() { return m_outputs; }
    const std::vector<Output> &outputs() const { return m_outputs; }
    QStringList targets() const;
    // Removes the kept outputs; for each output there was, whether it stayed.
    std::vector<bool> dropKept();
    // The first output whose name a folder takes; null when none does.
    const Output *folderInTheWay() const;

    // How an output whose name is found taken at commit time is handled,
    // and the names it tries next (given the name just found taken).
    struct Claim
    {
        OutputClaim::IfTaken ifTaken = OutputClaim::IfTaken::Skip;
        std::function<QString(const QString &taken)> nextName;
    };
    using ClaimFor = std::function<Claim(const Output &output)>;
    // Puts every output in place, in order. Done when all took their names
    // (`targets()` then holds them); otherwise the ones already in place are
    // removed again, the rest discarded, and `error` says why (Skipped: a
    // name was taken and is left alone).
    OutputClaim::Outcome commitAll(const ClaimFor &claimFor, Reason *error = nullptr);
    // Whether every temporary file holds something; the first that does not.
    bool allWritten() const { return firstUnwritten() == m_outputs.size(); }
    size_t firstUnwritten() const;
    // Drops every temporary file.
    void discardAll();
    // Drops the .lrc files not put in place.
    void dropLyrics();

private:
    std::vector<Output> m_outputs;
};
