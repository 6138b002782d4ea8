# Reads source files, named from the root of the tree, and prints each include that the layering forbids. The variable
# `exceptions` names the file of includes that the simulation's order lets pass for now, and `localPlayerReaders` the
# file of the simulation's files that may read which player this peer's user plays.

BEGIN {
    # A layer includes only itself and the layers above it.
    addLayer("os",           "platform/os")
    addLayer("foundation",   "engine/foundation")
    addLayer("devices",      "platform/devices")
    addLayer("archive",      "engine/archive")
    addLayer("services",     "engine/services")
    addLayer("media",        "engine/media")
    addLayer("ui",           "engine/ui")
    addLayer("core",         "engine/core")
    addLayer("particles",    "game/particles")
    addLayer("definitions",  "") # The files of the simulation's folders that match definitionFile.
    addLayer("simulation",   "game/entity game/units game/abilities game/planets game/entitytypes " \
                             "game/player game/galaxy game/ai game/effects game/rules")
    addLayer("transport",    "game/net/transport")
    addLayer("net",          "game/net")
    addLayer("session",      "game/session")
    addLayer("presentation", "game/view game/hud game/infocards game/screens game/session/devtools")
    addLayer("converter",    "convert")
    addLayer("program",      "play")
    # The SDL back end talks to the desktop's libraries; it sees only the devices' layer and those above it, and only
    # the game program sees it.
    addLayer("display",      "platform/devices/sdl")

    # These see no further down the table than this.
    lastVisible["transport"] = "definitions"
    lastVisible["converter"] = "definitions"
    lastVisible["program"] = "presentation"
    lastVisible["display"] = "devices"
    alsoVisible["program"] = "display"

    # CMakeLists.txt divides the simulation's sources by the same pattern.
    definitionFile = "/records/|Def(inition)?s?([A-Z][A-Za-z]*)?\\.(h|cpp)$"

    localPlayerHeader = "game/rules/LocalPlayer.h"

    # Inside the simulation, and inside its definitions, a folder includes only its own rank and those above it. The
    # definitions are a library below the whole simulation, so behaviour may read the definitions of any folder.
    addSimulationRank("game/rules")
    addSimulationRank("game/entity")
    addSimulationRank("game/units game/abilities game/planets game/player")
    addSimulationRank("game/effects")
    addSimulationRank("game/entitytypes")
    addSimulationRank("game/galaxy")
    addSimulationRank("game/ai")

    readExceptions(exceptions)
    readLocalPlayerReaders(localPlayerReaders)
}

function addLayer(name, folderList,    folders, i) {
    rank[name] = ++layerCount
    lastVisible[name] = name
    split(folderList, folders, " ")
    for (i in folders)
        layerOfFolder[folders[i]] = name
}

function addSimulationRank(folderList,    folders, i) {
    ++simulationRankCount
    split(folderList, folders, " ")
    for (i in folders)
        simulationRankOfFolder[folders[i]] = simulationRankCount
}

# One include a line: the including file, the included path, and why it stays. Blank lines and those that open with
# "#" say nothing.
function readExceptions(file,    line, fields) {
    while ((getline line < file) > 0) {
        if (line ~ /^[ \t]*(#|$)/)
            continue
        split(line, fields, " ")
        if (line !~ /^[^ \t]+[ \t]+[^ \t]+[ \t]+[^ \t]/) {
            print file ": \"" line "\" does not name a file, an include and a reason"
            hasFailed = 1
        }
        isException[fields[1] " " fields[2]] = 1
    }
    close(file)
}

# One file a line: a file of the simulation that reads the local player, and what it shows or tells with it.
function readLocalPlayerReaders(file,    line, fields) {
    while ((getline line < file) > 0) {
        if (line ~ /^[ \t]*(#|$)/)
            continue
        split(line, fields, " ")
        if (line !~ /^[^ \t]+[ \t]+[^ \t]/) {
            print file ": \"" line "\" does not name a file and what it tells"
            hasFailed = 1
        }
        isLocalPlayerReader[fields[1]] = 1
    }
    close(file)
}

# The innermost folder of the table decides. Empty for a path that lies in none.
function layerOf(path,    folder) {
    folder = path
    while (sub("/[^/]*$", "", folder)) {
        if (folder in layerOfFolder)
            return layerOfFolder[folder] == "simulation" && path ~ definitionFile ? "definitions" : layerOfFolder[folder]
    }
    return ""
}

function simulationFolderOf(path,    folder) {
    folder = path
    while (sub("/[^/]*$", "", folder)) {
        if (folder in simulationRankOfFolder)
            return folder
    }
    return ""
}

function report(message) {
    print FILENAME ":" FNR ": " message
    hasFailed = 1
}

function checkProjectInclude(path,    included) {
    included = layerOf(path)
    if (included == "" || path ~ /\.\./)
        report("\"" path "\" is not a path from the root into a layer")
    else if (included != layer && rank[included] > rank[lastVisible[layer]] && alsoVisible[layer] != included)
        report("the " layer " layer may not include \"" path "\" of the " included " layer")
    else if (included == layer && (layer == "simulation" || layer == "definitions"))
        checkSimulationOrder(path)
    if (path == localPlayerHeader && layer == "simulation")
        checkLocalPlayerReader()
}

# The local player differs from peer to peer, so only files that show or tell the user something may read it.
function checkLocalPlayerReader() {
    if (FILENAME in isLocalPlayerReader)
        isLocalPlayerReaderUsed[FILENAME] = 1
    else
        report("the simulation may read the local player only where it shows or tells the user something, and " \
               "scripts/support/local-player-readers does not list this file")
}

function checkSimulationOrder(path,    folder, includedFolder) {
    folder = simulationFolderOf(FILENAME)
    includedFolder = simulationFolderOf(path)
    if (simulationRankOfFolder[includedFolder] <= simulationRankOfFolder[folder])
        return
    if ((FILENAME " " path) in isException)
        isExceptionUsed[FILENAME " " path] = 1
    else
        report(folder " comes before " includedFolder " in the simulation and may not include \"" path "\"")
}

# A standard header has neither folder nor extension. The sanitizers' headers come with the compiler.
function checkSystemInclude(path) {
    if (layer != "os" && layer != "display" && path ~ "[./]" && path !~ "^sanitizer/")
        report("only platform/os and platform/devices/sdl may include <" path ">, which is not a standard C++ header")
}

FNR == 1 {
    layer = layerOf(FILENAME)
    if (layer == "")
        report("the file lies in no layer")
}

layer != "" && /^[ \t]*#[ \t]*include/ {
    split($0, pieces, /["<>]/)
    if ($0 ~ /include[ \t]*"/)
        checkProjectInclude(pieces[2])
    else
        checkSystemInclude(pieces[2])
}

END {
    for (exception in isException) {
        if (!(exception in isExceptionUsed)) {
            print exceptions ": \"" exception "\" is no longer an include that points down: remove it"
            hasFailed = 1
        }
    }
    for (reader in isLocalPlayerReader) {
        if (!(reader in isLocalPlayerReaderUsed)) {
            print localPlayerReaders ": \"" reader "\" no longer reads the local player: remove it"
            hasFailed = 1
        }
    }
    exit hasFailed
}
