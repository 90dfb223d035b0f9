// A KCP echo server on 127.0.0.1 on a KCP implementation that this project did not write. It
// prints its UDP port, echoes each message of its first client whole, and ends by itself.
//
//	-loss P     drops each datagram, either way, with probability P
//	-seconds N  ends after N seconds
//	-trace      prints each datagram as "in HEX" or "out HEX" (none is dropped then)
package main

import (
	"encoding/hex"
	"flag"
	"fmt"
	"math/rand"
	"net"
	"os"
	"sync"
	"time"

	kcp "github.com/xtaci/kcp-go"
)

func main() {
	loss := flag.Float64("loss", 0, "the share of datagrams dropped")
	seconds := flag.Float64("seconds", 60, "how long it serves")
	trace := flag.Bool("trace", false, "print the datagrams")
	flag.Parse()

	conn, err := net.ListenUDP("udp", &net.UDPAddr{IP: net.IPv4(127, 0, 0, 1)})
	if err != nil {
		fmt.Fprintln(os.Stderr, err)
		os.Exit(1)
	}
	fmt.Println(conn.LocalAddr().(*net.UDPAddr).Port)
	time.AfterFunc(time.Duration(*seconds*float64(time.Second)), func() { os.Exit(0) })

	var mu sync.Mutex
	var client *net.UDPAddr
	dropped := func() bool { return !*trace && rand.Float64() < *loss }
	// The game's client speaks conversation 0, in no-delay mode, with 512-byte datagrams.
	session := kcp.NewKCP(0, func(buf []byte, size int) {
		if dropped() || client == nil {
			return
		}
		if *trace {
			fmt.Println("out", hex.EncodeToString(buf[:size]))
		}
		conn.WriteToUDP(buf[:size], client)
	})
	session.NoDelay(1, 10, 2, 1)
	session.WndSize(64, 64)
	session.SetMtu(512)

	go func() {
		for range time.Tick(10 * time.Millisecond) {
			mu.Lock()
			session.Update()
			mu.Unlock()
		}
	}()

	buffer := make([]byte, 65536)
	message := make([]byte, 1<<20)
	for {
		size, from, err := conn.ReadFromUDP(buffer)
		if err != nil {
			fmt.Fprintln(os.Stderr, err)
			os.Exit(1)
		}
		mu.Lock()
		if client == nil {
			client = from
		}
		if from.String() == client.String() && !dropped() {
			if *trace {
				fmt.Println("in", hex.EncodeToString(buffer[:size]))
			}
			session.Input(buffer[:size], true, false)
			for {
				length := session.Recv(message)
				if length < 0 {
					break
				}
				session.Send(message[:length])
			}
		}
		mu.Unlock()
	}
}
