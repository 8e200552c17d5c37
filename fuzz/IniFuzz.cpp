// The INI reader over GBK text: any bytes as a template's parameter file, read through the
// reader the library scan uses and looked up as the scan looks keys up.

#include "fuzz/FuzzTargets.h"
#include "platform/IniFile.h"
#include "templates/ParameterFile.h"

int FuzzIni(const uint8_t* data, size_t size) {
    const QString path = WriteInputFile(data, size, ".ini");
    const IniFile ini = IniFile::fromGbkFile(path);
    (void)ini.value("1", "mblx");
    (void)ini.contains(kLibraryMarkerSection, kLibraryMarkerKey);
    const ParameterFile parameters = ReadParameterFile(path);
    (void)ParameterRow(parameters, path, 0);
    return 0;
}
