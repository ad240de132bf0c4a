#pragma once
// A second stream on the audio output beside the numbered sounds: the
// samples of the speech synthesiser, mixed into what the wave player plays.
//
// Each utterance carries a number; starting a new one drops what is queued
// and makes the samples of every older utterance count for nothing, so a
// request on one thread can cut off a synthesis still running on another.
#include <cstddef>
#include <cstdint>

// Makes `utterance` the one that plays and silences what was queued.
void startVoiceOutput(std::uint64_t utterance);
// Converts mono 16-bit samples of the given rate to the device's format and
// queues them behind what is waiting. False (and nothing queued) when the
// utterance is no longer the one that plays or there is no audio output.
bool queueVoiceSamples(std::uint64_t utterance, const std::int16_t* samples, std::size_t count, int rate);
// Queues what the converter still holds: the end of the utterance.
void finishVoiceOutput(std::uint64_t utterance);

// Frees what SDL keeps for the calling thread (its error text, set while the
// device opens); the thread that queued samples calls it before it ends.
void endVoiceThread();

// For tests and benchmarks: bytes ever queued, bytes ever taken by the
// device's callback, and bytes queued but not taken yet.
std::uint64_t voiceBytesQueued();
std::uint64_t voiceBytesPlayed();
std::size_t voiceBytesWaiting();
