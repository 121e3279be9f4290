/*
 * Sends a metadata document through the parser, the coder and the XML writer and compares the text
 * that comes out with the text that went in. The reader drives the parser, which drives the coder,
 * which drives the writer on a string stream. Failures at either end must reach the caller as
 * exceptions.
 */
#include "xml/xml_text.h"

#include "support/failure.h"
#include "vexa/nrt/coder.h"
#include "vexa/nrt/parser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vexa::test {
namespace {

// The comparison is byte for byte, so attribute order, indentation and decimal character
// references must stay as the writer produces them.
const std::string document = R"(<?xml version="1.0" encoding="UTF-8"?>
<NonRealTimeMeta xmlns="urn:schemas-quorvaPlate:nonRealTimeMeta:ver.2.00" xmlns:lib="urn:schemas-quorvaPlate:lib:ver.2.00" lastUpdate="2024-03-05T07:08:09Z">
  <TargetMaterial umidRef="060A2B340101010501010D2313000000101112131415161718191A1B1C1D1E1F"/>
  <Duration value="1"/>
  <LtcChangeTable tcFps="25">
    <LtcChange frameCount="0" value="00000010" status="end"/>
  </LtcChangeTable>
  <CreationDate value="2020-01-02T03:04:05Z"/>
  <VideoFormat>
    <VideoFrame videoCodec="JVQ50" captureFps="50i" formatFps="50i"/>
    <VideoLayout pixel="720" numOfVerticalLine="608" aspectRatio="16:9"/>
  </VideoFormat>
  <AudioFormat numOfChannel="0"/>
  <Title usAscii="&#34;Fish&#34;&#10;">
    <lib:Alias xml:lang="de">Fische &#38; &#60;Krebse&#62;</lib:Alias>
  </Title>
  <Description>one&#10;&#10;two words</Description>
</NonRealTimeMeta>
)";

std::string recoded(std::string_view text) {
    std::ostringstream out;
    XMLReader reader(createNonRealTimeMetadataParser(createNonRealTimeMetadataCoder(std::make_shared<XMLWriter>(out))));
    // Pieces of three bytes split tags and character references across calls, so the reader must
    // keep its state between feeds.
    for (std::size_t at = 0; at < text.size(); at += 3)
        reader.feed(text.substr(at, 3));
    reader.finish();
    return out.str();
}

TEST(XMLText, ADocumentSurvivesReadingAndWriting) {
    EXPECT_EQ(recoded(document), document);
}

TEST(XMLText, FailuresOfTheParserAndOfExpatReachTheCaller) {
    // This input is well-formed XML and fails in the metadata parser; the next one is not
    // well-formed, so expat refuses it.
    EXPECT_CHECK_FAILS(recoded("<NonRealTimeMeta/>"), "valid dateTimeType");
    EXPECT_THROWS_TEXT(recoded("<a></b>"), std::runtime_error, "mismatched tag");
}

TEST(XMLText, AFailedWriteIsReported) {
    // A stream without a buffer has badbit set from the start, so writing to it fails.
    std::ostream nowhere(nullptr);
    EXPECT_THROWS_TEXT(XMLWriter(nowhere).endDocument(), std::runtime_error, "cannot write the document");
}

} // namespace
} // namespace vexa::test
