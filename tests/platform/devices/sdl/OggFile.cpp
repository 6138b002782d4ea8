/*
 * Encodes a 440 Hz sine in memory with libvorbis and libogg and returns the bytes of the finished
 * file. Samples go through the encoder's state into blocks, blocks become packets, the stream
 * gathers packets into pages, and AppendPage copies each page out. The three header packets must
 * enter the stream before any audio.
 */
#include "tests/platform/devices/sdl/OggFile.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <numbers>

namespace Velk
{
namespace
{

constexpr int framesPerSecond = 44100;
constexpr int framesPerWrite = 1024;
constexpr float quality = 0.4f;

void AppendPage(const ogg_page& page, std::string& file)
{
    // A page only points into the stream's memory, so it is copied before the next call that may
    // reuse it.
    file.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
    file.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
}

} // namespace

std::string MakeOggToneFile(double seconds)
{
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, framesPerSecond, quality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state state;
    vorbis_analysis_init(&state, &info);
    vorbis_block block;
    vorbis_block_init(&state, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    vorbis_analysis_headerout(&state, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing puts the headers on pages of their own, as Vorbis requires audio to begin on a
    // fresh page.
    while (ogg_stream_flush(&stream, &page))
        AppendPage(page, file);

    const auto frameCount = int(std::lround(seconds * framesPerSecond));
    // The bound runs one write past the frames. At 0.75 seconds, 33075 frames make 32 full writes,
    // one of 307 and one of 0.
    for (int first = 0; first < frameCount + framesPerWrite; first += framesPerWrite)
    {
        // The last write is of no frames, which ends the stream.
        const int count = std::max(std::min(framesPerWrite, frameCount - first), 0);
        float** buffer = vorbis_analysis_buffer(&state, framesPerWrite);
        for (int frame = 0; frame < count; ++frame)
            buffer[0][frame] =
                0.5f * std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * float(first + frame) / framesPerSecond);
        vorbis_analysis_wrote(&state, count);
        while (vorbis_analysis_blockout(&state, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&state, &packet))
            {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page))
                    AppendPage(page, file);
            }
        }
        if (count == 0)
            break;
    }
    // Whatever did not fill a page is still in the stream.
    while (ogg_stream_flush(&stream, &page))
        AppendPage(page, file);

    // The block and the state go before the info that the state refers to.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

} // namespace Velk
