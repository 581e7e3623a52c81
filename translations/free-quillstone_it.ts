<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AutomaticRun</name>
    <message>
        <source>free-quillstone: no files or folders to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free-quillstone: cannot keep the log %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchDriver</name>
    <message>
        <source>%1 converted, %2 skipped, %3 failed</source>
        <extracomment>A summary of counts; a form like &quot;Converted: %1, skipped: %2, failed: %3&quot; keeps it free of plurals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder does not exists! Please select another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion list is empty. Please add files before start conversion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion already started</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchNotices</name>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion process interrupted by user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion process completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1× real time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BottomPanel</name>
    <message>
        <source>Conversion progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion speed and time left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format and preset of the audio files; Space or F4 chooses another</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the audio files go; F4 or Alt+Down chooses a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow us on Facebook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Print this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the named files and folders, then exit;
needs no display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the audio files into &lt;dir&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write each audio file beside its video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also take videos from sub-folders of named folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the folder structure: the audio of a video
found in a named folder goes into the same
sub-folders of the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file name from the video&apos;s name and tags,
e.g. &apos;{artist} - {title}&apos;; fields: {name} (the
default), {title}, {artist}, {album}, {date},
{track}, {lang}, {chapter}, {chapter_title}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the preset with this caption (any letter case).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output format: %1.</source>
        <extracomment>%1 is the list of format names (mp3, wav, ...), typed as they are.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio codec of the format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample rate, or source: the source&apos;s (the nearest
one the format can write).</source>
        <extracomment>&quot;source&quot; is typed as it is: keep it in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels: mono, stereo, 5.1, 7.1, or source: the
source&apos;s (MP3 at most stereo).</source>
        <extracomment>mono, stereo, 5.1, 7.1 and source are typed as they are: keep them in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio track of every video, counted from 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the first audio track in the first of these
languages that a video has (ISO 639 codes or
English names, comma-separated: jpn,eng); else
the default track. Commentary and tracks for the
visually or hearing impaired are passed over.
-t wins when both are given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every audio track of a video to its own file,
&lt;name&gt;.&lt;language&gt;.&lt;ext&gt; (or &lt;name&gt;.track&lt;n&gt;.&lt;ext&gt;);
all of a video&apos;s files are kept, or none; -t and
--track-lang have no effect then.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When an output exists: ask, skip, overwrite, rename,
or verify: skip it only when it holds the video&apos;s
whole sound, else convert again.</source>
        <extracomment>ask, skip, overwrite, rename and verify are typed as they are: keep them in English.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversions at once, 1 to 256; 0 = one per core.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print only failures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also take the files and folders named in &lt;file&gt;,
one per line (- reads standard input); empty lines
are ignored, a CR ending a line is not part of
the name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names in the --files-from list end with NUL
instead of a line end (find -print0); the report&apos;s
Done:, Skipped: and Failed: records end with NUL.</source>
        <extracomment>Done:, Skipped: and Failed: are printed in English: keep them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One JSON object per line on stdout for each input,
then a summary object; other lines go to stderr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append the same JSON lines to &lt;file&gt; (runs at
once may share it).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print what would be converted into which file;
convert and write nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neither read nor write the stored settings; the
output folder is then the current one unless -o.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the window with an empty list and leave the
saved list as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the ffmpeg output of each failed file as
&lt;dir&gt;/&lt;name&gt;.log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of options; every following argument is a file
or folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: free-quillstone [options] [files and folders...]
       free-quillstone /AUTOMATE [files and folders...]
Extracts the sound of video files into audio files.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options apply to this run only; they are never saved.
Exit status: 0 all converted or skipped, 1 nothing to convert, 2 an input
is bad (not a video, no audio, unreadable, a lossless output not identical:
trying again will not help; also when both kinds of failure occurred),
75 interrupted, an encoder killed, a write failed or the disk was full
(trying again may help), 64 wrong command line.
</source>
        <extracomment>The exit codes (0, 1, 2, 75, 64) are what scripts read: keep them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid track &apos;%1&apos;: give a number from 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid track-lang: %1: give ISO 639 codes or English language names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid jobs &apos;%1&apos;: allowed are 0 (one per core) to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid on-exists &apos;%1&apos;: allowed are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free-quillstone: %1
Try &apos;free-quillstone --help&apos; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown preset &apos;%1&apos;: allowed are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown format &apos;%1&apos;: allowed are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preset &apos;%1&apos; is not a %2 preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown codec &apos;%1&apos; for %2: allowed are %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid %1 &apos;%2&apos; for %3: allowed are %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Companions</name>
    <message>
        <source>Component not installed.
Please download and install it from our site.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionList</name>
    <message>
        <source>Conversion List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos to convert; Space plays, Enter shows the properties, F4 chooses the audio track, Delete removes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionListModel</name>
    <message>
        <source>Duration %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio track %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes %1 from the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EncoderOptionsDialog</name>
    <message>
        <source>Output Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Audio Settings  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Rate (Hz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate (kbps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Output  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a video frame as cover art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalize loudness (EBU R128, −16 LUFS)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EndNotification</name>
    <message>
        <source>Open folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProperties::PropertiesWindow</name>
    <message>
        <source>File Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s container and its streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Framerate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Stream %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samplerate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilesList</name>
    <message>
        <source>cannot read the list &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntakeController</name>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntakeRunner</name>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not add file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntakeWorker</name>
    <message>
        <source>An unexpected error stopped adding files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListStore</name>
    <message>
        <source>The saved list could not be read (%1); it was moved to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved list could not be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 video of the saved list is gone; it was left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n videos of the saved list are gone; they were left out</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Add Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop converting</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quits the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>stop the preview</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation in progress. Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open help file %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>unclosed { in the file name pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name pattern is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown field {%1} in the file name pattern: allowed are %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name pattern gives an empty name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverwriteDialog</name>
    <message>
        <source>Output file already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file already exists. Would you like to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply action to the all files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

You can change the default action in program settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the preview plays, in percent of the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the selected video while it plays</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetChooser</name>
    <message>
        <source>Output formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets of the chosen format; Enter takes one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RowState</name>
    <message>
        <source>Ready!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not identical</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>free-quillstone: &apos;%1&apos; is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free-quillstone: output folder &apos;%1&apos; does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode files to same folder as original file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the output folder when finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurse SubFolders. Converter will look into all subfolders for audio files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt before overwriting existing files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates at Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept every common video format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the list at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simultaneous conversions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes each audio file beside its video instead of into the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the output folder in the file manager when a conversion ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder also adds the videos of all sub-folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asks before an existing audio file is replaced; otherwise it is overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looks for a newer version of the program when it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes every common video type (MP4, WebM and others) when files and folders are added; otherwise only AVI, DivX, MPEG, M4V, WMV, ASF, MKV and MOV files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brings back the conversion list with each video&apos;s status when the program starts again, also after a crash; converted videos are not converted twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many files are converted at the same time. Auto runs one per processor core.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-site:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the folder structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio of a video found in an added folder goes into the same sub-folders of the output folder as the video below the added folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the audio files are named: {name} is the video&apos;s file name; {title}, {artist}, {album}, {date}, {track} and {lang} come from the video&apos;s tags, and a field the video lacks is left out with its separators.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields: {name}, {title}, {artist}, {album}, {date}, {track}, {lang}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new language applies when the program starts again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language of the program&apos;s texts. System default follows the desktop&apos;s language when the program has it, else English.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light or dark colours. System follows the desktop&apos;s choice and switches with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred audio languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every audio track to its own file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A video added to the list starts with its first audio track in the first of these languages it has (ISO 639 codes or English names, separated by commas), else with its default track. Commentary and tracks for the visually or hearing impaired are passed over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts every audio track of a video into a file of its own, named after the track&apos;s language or number; either all of a video&apos;s files are written or none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: use ISO 639 codes or English names.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrackChoice</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not download file version information from: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new version %1 of this program%3available at %2%3Do you want to download it now?</source>
        <extracomment>%3 is a line break.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You already have the latest version %1 of this program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoFiles</name>
    <message>
        <source>Video Files (%1);;AVI Files (*.avi);;DivX Files (*.div *.divx);;MPEG Files (*.mpg *.mpeg *.m4v);;Windows Media Video (*.wmv *.asf);;Matroska Files (*.mkv);;QuickTime Files (*.mov);;Other Video Files (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Adding Video Files...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
