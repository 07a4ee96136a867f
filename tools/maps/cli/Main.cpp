// quorvale-maps: compiles the map files into the constant tables that levels/ShippedMaps.h declares.

#include "maps/MapFile.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>

namespace quorvale {
namespace {

// Sets a wrong call apart from a failed compilation, which returns EXIT_FAILURE.
constexpr int WRONG_USAGE = 2;

// In octal escapes, which unlike hexadecimal ones end by themselves.
void writeText(std::ostream& out, std::string_view text) {
    out << '"';
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) != 0 || byte == ' ') {
            out << byte;
        } else {
            // Three digits, padded with zeros, are the most an octal escape can take, so a digit
            // that follows in the name stays text. A quotation mark becomes \042, and a two-byte
            // "é" in UTF-8 becomes \303\251. Without int{} the byte would be written as a
            // character, and without std::dec later numbers would come out in octal.
            out << '\\' << std::oct << std::setw(3) << std::setfill('0') << int{byte} << std::dec;
        }
    }
    out << '"';
}

// Both the definition of a table and the record that refers to it get their name here, so the two
// agree: bank 0, slot 3 is OBJECTS_0_3.
std::string objectsName(std::size_t bank, std::size_t slot) {
    return "OBJECTS_" + std::to_string(bank) + "_" + std::to_string(slot);
}

// Hexadecimal reals reach the compiler without rounding.
void writeObjects(std::ostream& out, const std::string& name, const std::vector<MapObject>& objects) {
    // std::hexfloat stays set on the stream but affects floating-point values alone, so type codes
    // and sizes remain decimal. A value of 0.5 is written as 0x1p-1.
    out << "constexpr std::array<MapObject, " << objects.size() << "> " << name << "{{\n" << std::hexfloat;
    for (const MapObject& object : objects) {
        out << "    {MapObjectType{" << static_cast<int>(object.t) << '}';
        for (const double value : {object.x, object.y, object.r, object.dx, object.dy, object.s}) {
            out << ", " << value;
        }
        out << "},\n";
    }
    out << "}};\n";
}

// The object tables go first, because the records of the bank refer to them by name and C++ needs
// them declared before that.
void writeBank(std::ostream& out, std::size_t bank, const std::vector<MapFile>& maps) {
    for (std::size_t slot = 0; slot < maps.size(); ++slot) {
        writeObjects(out, objectsName(bank, slot), maps[slot].objects);
    }
    out << "constexpr std::array<MapRecord, " << maps.size() << "> BANK_" << bank << "{{\n";
    for (std::size_t slot = 0; slot < maps.size(); ++slot) {
        out << "    {";
        writeText(out, maps[slot].name);
        out << ", " << objectsName(bank, slot) << "},\n";
    }
    out << "}};\n\n";
}

void compile(const std::filesystem::path& folder, const std::filesystem::path& output) {
    // All the maps are read before the output is opened, so a faulty map leaves an earlier output
    // file as it was.
    const MapFileBanks banks = readBanks(folder);

    std::ofstream out(output, std::ios::binary);
    out << "// Made by quorvale-maps.\n\n#include \"levels/ShippedMaps.h\"\n\nnamespace quorvale {\nnamespace {\n\n";
    std::string catalogue;
    for (std::size_t bank = 0; bank < banks.size(); ++bank) {
        writeBank(out, bank, banks[bank]);
        // The comma left after the last bank is allowed in a braced list.
        catalogue += "BANK_" + std::to_string(bank) + ", ";
    }
    out << "constexpr MapCatalogue CATALOGUE{" << catalogue << "};\n\n} // namespace\n\n"
        << "const MapCatalogue& shippedMaps() {\n    return CATALOGUE;\n}\n\n} // namespace quorvale\n";
    // A stream that failed to open or to write stays failed, so this one test after the flush
    // covers everything above.
    if (!out.flush()) {
        throw MapError(output.string() + ": cannot be written");
    }
}

} // namespace
} // namespace quorvale

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quorvale-maps MAP_FOLDER OUTPUT.cpp\n";
        return quorvale::WRONG_USAGE;
    }
    // A MapError already names the file, so the handler adds just the program's name.
    try {
        quorvale::compile(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "quorvale-maps: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
